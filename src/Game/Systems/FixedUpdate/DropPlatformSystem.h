#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/DropPlatform.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// A platform that shakes once the player lands on it, falls after TimeToDrop while in view, is
// hidden once out of view and comes back at its start TimeToReset after the drop. A platform
// hidden with no comeback pending gets one, so none is lost; a TimeToReset of 0 or less brings it
// back on the next step.
class DropPlatformSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<DropPlatform, Rigidbody2DRef>> _filter;
};

} // namespace Game
