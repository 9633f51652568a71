#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/Player.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// The soft speed cap while driving on the ground: above accelerationMaxVelocity horizontally the
// speed drops by landedDeceleration per second, down to a stop at most, never reversing. Any
// input other than exactly zero counts here.
class PlayerLandedDecelerationEffectPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_input);
        injector.Slot(_settings);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef, BottomWideCollision>, ecs::Exc<ConveyorMode, PushCooldown>> _filter;
    IInputService* _input = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
};

} // namespace Game
