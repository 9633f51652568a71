#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/VelocityJumpEffect.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// The jump of a player that carries a VelocityJumpEffect this step: the velocity against gravity
// is replaced by a computed jump velocity, the sideways velocity is kept.
class VelocityJumpPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_input);
        injector.Slot(_settings);
        injector.Slot(_gravity);
    }
    void Run() override;

private:
    // The jump velocity the effect gives, along up (against gravity). A carrier's speed along up
    // raises or lowers the effect's JumpVelocity; a carrier at rest, gone or without a body leaves
    // it as it is. The result never falls below MinJumpVelocity along up, so it never points
    // along gravity unless the effect asks for that.
    engine::Vector2 JumpVector(ecs::World& world, const VelocityJumpEffect& effect, engine::Vector2 up) const;

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef, VelocityJumpEffect>, ecs::Exc<Liquid, ConveyorMode>> _filter;
    IInputService* _input = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
    GravityService* _gravity = nullptr;
};

} // namespace Game
