#pragma once

#include <array>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Math/Plane.h"
#include "Game/Components/VisibilityBounds.h"

namespace Game {

// Marks with IsVisible the entities whose visibility box lies at least partly inside the main
// camera's view volume, and unmarks the rest. Without a main camera the marks stay as they are.
class VisibilityCheckSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<VisibilityBounds>> _filter;
    std::array<engine::Plane, 6> _planes{};
};

} // namespace Game
