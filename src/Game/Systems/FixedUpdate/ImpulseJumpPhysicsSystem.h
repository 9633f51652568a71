#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/VelocityJumpEffect.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// The player's ordinary jump while the jump button is held: an impulse against gravity whose size
// follows a curve of the speed already gained against gravity. A fall is first slowed by the down
// ratio, so jumping late out of a fall still lifts the body.
class ImpulseJumpPhysicsSystem final : public ecs::IRunSystem {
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
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef>, ecs::Exc<VelocityJumpEffect>> _filter;
    IInputService* _input = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
    GravityService* _gravity = nullptr;
};

} // namespace Game
