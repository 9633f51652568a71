#include "Game/Utils/Extensions/Components.h"

#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Reflection/TypeId.h"

namespace Game::Extensions::detail {
namespace {

// Keyed by instance id: ids are never reused, so an entry of a destroyed object is never hit again.
std::unordered_map<std::int32_t, engine::Ref<engine::Component>>& CachedComponents() {
    static auto* cachedComponents = new std::unordered_map<std::int32_t, engine::Ref<engine::Component>>();
    return *cachedComponents;
}

std::unordered_map<std::type_index, ComponentCopier>& Copiers() {
    static auto* copiers = new std::unordered_map<std::type_index, ComponentCopier>();
    return *copiers;
}

void CollectBehaviours(const engine::GameObject& object, std::vector<engine::Behaviour*>& out) {
    if (!object.activeInHierarchy()) return;
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* behaviour = dynamic_cast<engine::Behaviour*>(object.GetComponentAt(i))) out.push_back(behaviour);
    for (const engine::Transform* child : object.transform()->children()) CollectBehaviours(*child->gameObject(), out);
}

void CollectScene(const engine::SceneData& scene, std::vector<engine::Behaviour*>& out) {
    for (const engine::GameObject* root : scene.roots) CollectBehaviours(*root, out);
}

} // namespace

std::string DottedTypeName(const std::type_info& type) {
    std::string name = engine::TypeId(type).DebugName();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}

void ReportMissingComponent(const engine::GameObject& obj, const std::type_info& type) {
    engine::Log::Error("Expected to find component of type {} but found none (context: {})", DottedTypeName(type),
                       obj.name());
}

const engine::Ref<engine::Component>* FindCachedComponent(const engine::GameObject& g) {
    auto& cache = CachedComponents();
    auto it = cache.find(g.GetInstanceId());
    return it == cache.end() ? nullptr : &it->second;
}

void CacheComponent(const engine::GameObject& g, engine::Component* component) {
    CachedComponents().try_emplace(g.GetInstanceId(), engine::Ref<engine::Component>(component));
}

void ThrowCachedCast(const engine::GameObject& g, const engine::Component& stored, const std::type_info& requested) {
    throw InvalidCastError("GetComponentCached: '" + g.name() + "' has " + DottedTypeName(typeid(stored)) +
                           " cached, which is not a " + DottedTypeName(requested));
}

std::vector<engine::Behaviour*> BehavioursOfLoadedScenes() {
    std::vector<engine::Behaviour*> out;
    for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
        if (const engine::SceneData* data = engine::SceneRegistry::Find(scene)) CollectScene(*data, out);
    CollectScene(engine::SceneRegistry::Persistent(), out);
    return out;
}

engine::SceneData& LoadedSceneNamed(const std::string& sceneName) {
    for (engine::Scene scene : engine::SceneRegistry::LoadedScenes()) {
        if (!scene.IsValid() || !scene.isLoaded() || scene.name() != sceneName) continue;
        if (engine::SceneData* data = engine::SceneRegistry::Find(scene)) return *data;
    }
    throw NullReferenceError("Scene not valid or not loaded!");
}

void MoveToScene(engine::GameObject& object, engine::SceneData& scene) {
    engine::ObjectSystem::Get().MoveRootToScene(object, scene);
}

void AddComponentCopier(std::type_index type, ComponentCopier copier) { Copiers().try_emplace(type, copier); }

ComponentCopier FindComponentCopier(std::type_index type) {
    auto it = Copiers().find(type);
    return it == Copiers().end() ? nullptr : it->second;
}

void ReportNoCopier(const engine::Component& original) {
    engine::Log::Error("CopyComponent: {} describes no public fields to copy; register it with RegisterComponentCopy",
                       DottedTypeName(typeid(original)));
}

} // namespace Game::Extensions::detail
