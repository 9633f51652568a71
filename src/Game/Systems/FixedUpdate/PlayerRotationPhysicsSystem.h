#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// On the ground the stick spins the ball with a torque, up to 90 % of the spin that rolls it at
// accelerationMaxVelocity; the torque's sign follows gravity, so the ball rolls the way the
// stick points on the floor and on the ceiling alike.
class PlayerRotationPhysicsSystem final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_input);
        injector.Slot(_settings);
    }
    void Init() override;
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef, CircleCollider2DRef>> _filter;
    IInputService* _input = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
    IGravityService* _gravity = nullptr;
};

} // namespace Game
