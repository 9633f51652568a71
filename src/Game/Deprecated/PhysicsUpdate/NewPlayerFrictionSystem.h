#pragma once

#include <map>
#include <memory>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Game/Components/NewPlayer.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Gives the body no friction while it moves or flies and a slope-dependent friction at rest, so
// it neither slides down walkable slopes nor sticks on steep ones.
class NewPlayerFrictionSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_inputService);
    }
    void Run() override;

    // The one material of a friction value, made on first use.
    const std::shared_ptr<engine::PhysicsMaterial2D>& Material(float friction);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<NewPlayer, Rigidbody2DRef>> _filter;
    IInputService* _inputService = nullptr;
    std::map<float, std::shared_ptr<engine::PhysicsMaterial2D>> _materials;
};

} // namespace Game
