#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/DisableUnlandedMovement.h"
#include "Game/Components/Player.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/UnlandedSlowdownEffect.h"
#include "Game/Services/Gravity/IGravityService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// With the stick released off the ground, bleeds off horizontal speed and, while falling, pulls
// the body down harder: most when it is fast sideways and falls slowly, not at all once it falls
// at jumpVelocity.
class PlayerUnlandedSlowdownEffectSystem final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    // Resolves the settings, gravity and input services from the context's container.
    void Init() override;
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, UnlandedSlowdownEffect, Rigidbody2DRef>,
                ecs::Exc<DisableUnlandedMovement, PushCooldown>>
        _filter;
    PlayerPhysicsSettings* _settings = nullptr;
    IGravityService* _gravity = nullptr;
    IInputService* _input = nullptr;
};

} // namespace Game
