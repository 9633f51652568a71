#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/json/value.hpp>

#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Scenes/RefJson.h"

namespace engine {

class ContentReader;

// Builds the objects of one scene or prefab document into a creation batch:
// {"id", "kind", "name", "objects": [ {fileId, name, tag, layer, active, parent, transform,
// components: [{type, enabled, fields..., "fields": {fields named type or enabled}}]} | {fileId, prefab, parent, name, active, transform,
// overrides: [{path, component, fields}]} ]}.
// Only a document without an "objects" list fails; every problem inside an object is a warning
// naming the file, the object's path and the field, and the rest still loads.
class SceneBuilder final : public IRefResolver {
public:
    SceneBuilder(std::string source, SceneData& scene, CreationBatch& batch);

    bool Build(const boost::json::value& document, std::string& error);
    // Objects without a parent, in file order.
    const std::vector<GameObject*>& Roots() const { return _roots; }

    GameObject* ResolveObject(std::int64_t fileId) override;

private:
    struct PendingBind {
        Component* component;
        const boost::json::value* fields; // an object
        std::string path;                 // JSON path of the entry, for messages
        bool entry = true;                // a component entry (loader keys mixed in) rather than a prefab override
    };

    struct EntryReader;

    void BuildObject(const boost::json::object& entry, std::size_t index);
    GameObject* Instantiate(const boost::json::object& entry, ContentReader& reader, const std::string& path);
    void AddComponent(const boost::json::value& item, GameObject& object, const std::string& path,
                      ContentReader& reader);
    void ApplyOverrides(GameObject& instance, const boost::json::array& overrides, const std::string& path);
    GameObject* ApplyOverride(GameObject& instance, const boost::json::value& item, ContentReader& reader);
    static Component* OverriddenComponent(GameObject& target, const boost::json::value* component);
    void ReadObjectFields(const boost::json::object& entry, GameObject& object, const std::string& path);
    void ApplyTransform(GameObject& object, const boost::json::value& transform, ContentReader& reader);
    void Bind(const PendingBind& pending);
    std::string ObjectPath(const GameObject* object) const;
    void Report(const std::string& path, const GameObject* object, std::string_view message) const;
    void ReportAll(const ReadContext& context, const GameObject* object) const;

    std::string _source;
    SceneData& _scene;
    CreationBatch& _batch;
    std::unordered_map<std::int64_t, GameObject*> _byFileId;
    std::vector<std::pair<GameObject*, std::int64_t>> _parents;
    std::vector<std::pair<std::string, GameObject*>> _parentPaths;
    std::vector<PendingBind> _binds;
    std::vector<std::tuple<GameObject*, const boost::json::array*, std::string>> _overrides;
    std::vector<GameObject*> _roots;
};

} // namespace engine
