/*
 * Creates worlds and finds them by identifier, with the default world under the empty one. The
 * maps hold plain pointers; ownership lies in a separate list that only grows.
 */
#include "Arvix/ECS/ArWorldsService.h"

namespace Arvix::ECS {

ArWorldsService::ArWorldsService() {
    _default = &NewWorld();
    _ecsWorlds.emplace(Core::Guid::Empty(), _default);
    _ecsWorldsStates.emplace(Core::Guid::Empty(), true);
}

ArWorldsService::~ArWorldsService() {
    // Reaches worlds destroyed earlier too, so World::Destroy has to accept a second call.
    for (auto& world : _owned) world->Destroy();
}

ecs::World& ArWorldsService::NewWorld() {
    _owned.push_back(std::make_unique<ecs::World>());
    return *_owned.back();
}

ecs::World& ArWorldsService::GetWorld(const Core::Guid& id) {
    if (auto found = _ecsWorlds.find(id); found != _ecsWorlds.end()) return *found->second;
    return *_ecsWorlds.at(Core::Guid::Empty());
}

ecs::World& ArWorldsService::CreateWorld(Core::Guid& id, bool started) {
    ecs::World& world = NewWorld();
    // Draws again while the identifier is taken, since emplace would keep the old entry.
    do {
        id = Core::Guid::NewGuid();
    } while (_ecsWorlds.contains(id));
    _ecsWorlds.emplace(id, &world);
    _ecsWorldsStates.emplace(id, started);
    return world;
}

void ArWorldsService::DestroyWorld(const Core::Guid& id) {
    if (id.IsEmpty() || !_ecsWorldsStates.contains(id)) return;
    if (auto found = _ecsWorlds.find(id); found != _ecsWorlds.end()) {
        found->second->Destroy();
        _ecsWorlds.erase(found);
    }
    _ecsWorldsStates.erase(id);
}

void ArWorldsService::ResetDefaultWorld() {
    _default->Destroy();
    _default = &NewWorld();
    // Overwrites the constructor's entry, so Default() and GetWorld with an empty or unknown
    // identifier agree; references taken earlier still point to the old world.
    _ecsWorlds[Core::Guid::Empty()] = _default;
}

} // namespace Arvix::ECS
