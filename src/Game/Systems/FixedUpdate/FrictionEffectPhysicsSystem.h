#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/FrictionEffect.h"
#include "Game/Components/Physics2DMaterialDefaults.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// Chooses the body's grip every step: the climb material in the air, after a jump and while
// pushed; a stop material when resting on a slope steeper than 21.8 degrees (a stronger one past
// 30); the body's own material otherwise.
class FrictionEffectPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravity);
        injector.Slot(_settings);
    }
    void Run() override;

    const float Cos21_8 = 0.9284748f;
    const float Cos30_0 = 0.8660253f;

private:
    const std::shared_ptr<engine::PhysicsMaterial2D>& Choose(ecs::Entity entity, float sign) const;

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<FrictionEffect, Rigidbody2DRef, Physics2DMaterialDefaults>> _filter;
    GravityService* _gravity = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
};

} // namespace Game
