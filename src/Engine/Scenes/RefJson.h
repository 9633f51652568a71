#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include <boost/json/value.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"

namespace engine {

// Resolves references while a scene or prefab file is being bound; the loader puts one in
// ReadContext::user.
class IRefResolver {
public:
    virtual ~IRefResolver() = default;
    virtual GameObject* ResolveObject(std::int64_t fileId) = 0;
};

namespace detail {

struct RefTarget {
    GameObject* object = nullptr;
    std::int64_t componentIndex = -1;
    bool ok = false;
};

// Reads {"ref": fileId[, "component": index]} or {"asset": prefabId}; null gives ok with no object.
RefTarget ReadRefTarget(const boost::json::value& json, ReadContext& context);

} // namespace detail

template <class T>
struct JsonTraits<Ref<T>> {
    static void Read(const boost::json::value& json, Ref<T>& target, ReadContext& context) {
        detail::RefTarget found = detail::ReadRefTarget(json, context);
        if (!found.ok) return;
        if (!found.object) {
            target = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            target = found.object;
        } else {
            T* component = nullptr;
            if (found.componentIndex >= 0) {
                component =
                    dynamic_cast<T*>(found.object->GetComponentAt(static_cast<std::size_t>(found.componentIndex)));
            } else {
                component = found.object->GetComponent<T>();
            }
            if (!component) {
                context.Fail(
                    fmt::format("object '{}' has no matching component for this reference", found.object->name()));
                return;
            }
            target = component;
        }
    }
    static boost::json::value Write(const Ref<T>& value) {
        if (!value) return nullptr;
        return boost::json::object{{"instanceId", value->GetInstanceId()}};
    }
};

// An asset reference is resolved only when first used, where nothing names the file any more: a
// reference to an id the content index does not hold is reported here, with the file and field.
// The id is kept, so the reference behaves as before.
void CheckAssetIndexed(const std::string& id, const ReadContext& context);

template <class T>
struct JsonTraits<AssetRef<T>> {
    static void Read(const boost::json::value& json, AssetRef<T>& target, ReadContext& context) {
        if (json.is_null()) {
            target.id.clear();
            return;
        }
        const auto* object = json.if_object();
        const auto* id = object ? object->if_contains("asset") : nullptr;
        if (!id || !id->is_string()) {
            context.Fail("an asset reference must be {\"asset\": \"<id>\"} or null");
            return;
        }
        target.id = std::string(id->get_string());
        CheckAssetIndexed(target.id, context);
    }
    static boost::json::value Write(const AssetRef<T>& value) {
        if (value.id.empty()) return nullptr;
        return boost::json::object{{"asset", value.id}};
    }
};

template <>
struct JsonTraits<SceneRef> {
    static void Read(const boost::json::value& json, SceneRef& target, ReadContext& context);
    static boost::json::value Write(const SceneRef& value);
};

} // namespace engine
