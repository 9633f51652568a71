#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Health.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SpriteRendererRef.h"
#include "Game/Components/Vase.h"

namespace Game {

// A vase struck (Contact) loses hit points by the blow's strength; any damage request breaks it
// outright. Its look follows the health left: whole, cracked, held in shards, and burst, when the
// shards fly and fade, its coins are released and the vase is destroyed.
class VaseSystem final : public ecs::IRunSystem {
public:
    static constexpr float BurstForce = 8.0f;
    static constexpr float BurstRadius = 1.0f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    // The look for the health left: 3 at or below 0, else the first look whose threshold the
    // ratio exceeds, else `current`.
    static int LookFor(int amount, int maxHealth, const std::vector<float>& healthPercent, int current);

private:
    void Show(ecs::Entity entity, Vase& vase, int state);
    void Burst(ecs::Entity entity, Vase& vase);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Vase, Health, Rigidbody2DRef, SpriteRendererRef>> _filter;
};

} // namespace Game
