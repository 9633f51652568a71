#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Player.h"

namespace Game {

// Keeps PlayerPush while the player faces and touches an object on that side. A touch of
// something without an entity (a static wall) leaves the marker as it is.
class PlayerPushSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, FacingDirection>> _filter;
};

} // namespace Game
