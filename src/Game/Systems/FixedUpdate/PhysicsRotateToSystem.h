#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/RotateTo.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// Plays RotateTo on a body's angle each physics step. The angle is reached through MoveRotation,
// so a turning platform carries what stands on it instead of jumping under it.
class PhysicsRotateToSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Rigidbody2DRef, RotateTo>> _filter;
};

} // namespace Game
