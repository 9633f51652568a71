#pragma once

#include <array>

#include "Ecs/Filter.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/ContactPoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CollisionsDetection.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace Game {

// Turns each body's contacts of the last simulation step into side tags (bottom, top, left,
// right, wide bottom, lower slopes, most stable ground), with angles measured against the current
// gravity so the tags keep their meaning when gravity flips. Runs before every movement, jump and
// damage system so they all read this step's tags.
class CollisionsPhysicsSystem final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    static constexpr int ContactCapacity = 8;

    void Inject(ecs::Injector& injector) override;
    void Init() override;
    void Run() override;

    // Signed angle of a contact normal against "up" (-down), in degrees in [-180, 180]: 0 for a
    // floor, -90 for a wall at the body's left, +90 at its right, -180 for a flat ceiling, under
    // either gravity. `sign` is -1 while gravity points down, +1 while it points up.
    static float ContactAngle(engine::Vector2 normal, engine::Vector2 down, float sign);

private:
    void RunSavedStates(ecs::Entity entity, Physics2DCollision flags, const engine::Rigidbody2D* body);
    void Classify(ecs::Entity entity, Physics2DCollision flags, int count);

    ecs::Filter<ecs::Inc<CollisionsDetection, Rigidbody2DRef>> _filter;
    ecs::World* _world = nullptr;
    IGravityService* _gravityService = nullptr;
    // Reused for every body and both passes: a run allocates nothing.
    std::array<engine::ContactPoint2D, ContactCapacity> _contacts{};

    const float upAngle = 180.0f;
    const float topAngle = 135.0f;
    const float middleAngle = 90.0f;
    const float bottomWideAngle = 75.0f;
    const float bottomAngle = 45.0f;
    const float bottomSideAngle = 40.0f;
    const float bottomEnemyAngle = 70.0f;
};

} // namespace Game
