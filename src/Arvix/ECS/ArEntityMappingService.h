#pragma once

#include <cstdint>
#include <unordered_map>

#include "Ecs/Entity.h"

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace Arvix::ECS {

class ArEntity;

// Scene object (by instance id) → the entity its ArEntity made. Outlives scenes. Lookups do not
// test liveness: callers do, since a system may have destroyed the entity meanwhile.
class ArEntityMappingService {
public:
    // True and the stored handle, or false and the null handle (also for null).
    static bool GetEntity(const engine::GameObject* object, ecs::Entity& entity);
    // The same for the component's scene object.
    static bool GetEntity(const engine::Component* component, ecs::Entity& entity);
    static void Clean();

private:
    friend class ArEntity;
    // Overwrites an earlier entry.
    static void AddMapping(const engine::GameObject& object, ecs::Entity entity);
    static void RemoveMapping(const engine::GameObject& object);

    static std::unordered_map<std::int32_t, ecs::Entity>& PackedEntities();
};

} // namespace Arvix::ECS
