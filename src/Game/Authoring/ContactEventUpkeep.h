#pragma once

#include <vector>

#include "Arvix/Core/ArDebug.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"

namespace Game::detail {

// The world of a provider's entity when a callback may write to it, else null. A null handle
// is a wiring mistake and reported; a dead entity (destroyed while its object lives) is not.
inline ecs::World* ProviderWorld(const ecs::Entity& self) {
    if (self.Id == 0 && self.Generation == 0) {
        Arvix::Core::ArDebug::LogError("Entity is null");
        return nullptr;
    }
    ecs::World* world = ecs::World::Find(self.WorldId);
    return world != nullptr && world->IsAlive(self) ? world : nullptr;
}

// Removes `other` from the record R when the entity has one, and deletes R once its set is
// empty (also when `other` was not in it).
template <class R>
void Prune(ecs::World& world, ecs::Entity self, ecs::Entity other) {
    R* record = world.Get<R>(self);
    if (record == nullptr) return;
    if constexpr (requires { record->Remove(other); }) record->Remove(other);
    else record->Other.Remove(other);
    if (record->Other.Empty()) world.Del<R>(self);
}

// Removes every entity that is no longer alive from the record R, deleting R once it is empty.
// An exit whose partner was destroyed names nobody; without this its dead handle would stay.
template <class R>
void PruneDead(ecs::World& world, ecs::Entity self) {
    R* record = world.Get<R>(self);
    if (record == nullptr) return;
    std::vector<ecs::Entity> dead;
    for (const ecs::Entity& e : record->Other)
        if (!world.IsAlive(e)) dead.push_back(e);
    for (const ecs::Entity& e : dead) {
        if constexpr (requires { record->Remove(e); }) record->Remove(e);
        else record->Other.Remove(e);
    }
    if (record->Other.Empty()) world.Del<R>(self);
}

// Adds `other` to the record R, adding R when absent.
template <class R>
void Fill(ecs::World& world, ecs::Entity self, ecs::Entity other) {
    if (R* record = world.GetOrAdd<R>(self)) record->Other.Add(other);
}

} // namespace Game::detail
