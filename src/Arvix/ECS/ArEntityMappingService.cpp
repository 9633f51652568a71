/*
 * Keeps one process-wide table from a scene object's instance id to its entity handle, which
 * ArEntity writes and others query.
 */
#include "Arvix/ECS/ArEntityMappingService.h"

#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"

namespace Arvix::ECS {

// A local static, so the table exists from its first use, whatever the order of static
// initialisation.
std::unordered_map<std::int32_t, ecs::Entity>& ArEntityMappingService::PackedEntities() {
    static std::unordered_map<std::int32_t, ecs::Entity> packedEntities;
    return packedEntities;
}

void ArEntityMappingService::AddMapping(const engine::GameObject& object, ecs::Entity entity) {
    PackedEntities()[object.GetInstanceId()] = entity;
}

void ArEntityMappingService::RemoveMapping(const engine::GameObject& object) {
    PackedEntities().erase(object.GetInstanceId());
}

bool ArEntityMappingService::GetEntity(const engine::GameObject* object, ecs::Entity& entity) {
    // Cleared before any test, so a failed lookup never leaves the caller's old handle in place.
    entity = ecs::Entity::Null();
    if (!object) return false;
    const auto& map = PackedEntities();
    auto found = map.find(object->GetInstanceId());
    if (found == map.end()) return false;
    entity = found->second;
    return true;
}

bool ArEntityMappingService::GetEntity(const engine::Component* component, ecs::Entity& entity) {
    // A null component becomes a null object, which the overload above answers with false.
    return GetEntity(component ? component->gameObject() : nullptr, entity);
}

void ArEntityMappingService::Clean() { PackedEntities().clear(); }

} // namespace Arvix::ECS
