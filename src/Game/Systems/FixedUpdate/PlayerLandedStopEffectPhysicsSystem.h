#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/ForceStreamInfluence.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerLandedStopEffect.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Brakes the resting player once the stick is released: from its second step on the ground the
// body's skid (the landed friction velocity) is cancelled by the share the player's two curves
// give, the larger of them when it skids downhill. A ball that rolls without skidding is not
// braked.
class PlayerLandedStopEffectPhysicsSystem final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    // Resolves the input and gravity services from the context's container.
    void Init() override;
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, PlayerLandedStopEffect, Rigidbody2DRef, MostStableCollision>,
                ecs::Exc<ConveyorMode, ForceStreamInfluence>>
        _filter;
    IInputService* _input = nullptr;
    IGravityService* _gravity = nullptr;
};

} // namespace Game
