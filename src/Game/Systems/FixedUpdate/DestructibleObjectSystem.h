#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/DestructibleObject.h"
#include "Game/Components/Health.h"
#include "Game/Components/SpriteRendererRef.h"

namespace Game {

// Shows a destructible object by its hit points: whole above 1, its cracked pieces in place at 1,
// and at 0 or below the pieces fly apart and the object itself is destroyed.
class DestructibleObjectSystem final : public ecs::IRunSystem {
public:
    static constexpr int FragmentSortingOrder = 4;
    static constexpr float ScatterRadius = 5.0f;
    static constexpr float DefaultScatterForce = 4.0f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    void ShowCracked(ecs::Entity entity, DestructibleObject& destructible);
    void Scatter(ecs::Entity entity, DestructibleObject& destructible);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<DestructibleObject, Health, SpriteRendererRef>> _filter;
};

} // namespace Game
