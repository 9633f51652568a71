#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/RotateTo.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// Plays RotateTo on the world Euler angles of an entity without a body, each frame.
class RotateToSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Arvix::ECS::TransformRef, RotateTo>, ecs::Exc<Rigidbody2DRef>> _filter;
};

} // namespace Game
