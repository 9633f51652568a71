#pragma once

#include <array>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
} // namespace engine

namespace Game {

// Walks enemies along the gravity-right axis: pauses and walks while patrolling, turns at
// obstacles and borders, jumps at jump borders, and drives the chase or flight the attack systems
// steer.
class EnemyMovementSystem final : public ecs::IRunSystem {
public:
    static constexpr int MaxHits = 4;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    // Faces right when the direction points along gravity-right, else left, and turns the body's
    // first child (its graphics) to match.
    void UpdateFaceDirection(FacingDirection& facing, const engine::Rigidbody2D& body, engine::Vector2 direction) const;
    // Adds the walking force; the curve's key 1 is moved to the target speed so the push fades there.
    void Move(engine::Rigidbody2D& body, engine::Vector2 direction, float acceleration, engine::AnimationCurve& curve,
              float speed) const;

private:
    bool ObstacleAhead(const EnemyMovement& movement, const engine::Collider2D* own, engine::Vector2 origin,
                       engine::Vector2 direction);
    void StopWalk(engine::Rigidbody2D& body) const;

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Enemy, EnemyMovement, Rigidbody2DRef, FacingDirection>> _filter;
    IGravityService* _gravityService = nullptr;
    std::array<engine::RaycastHit2D, MaxHits> _hits{};
    int _hitCount = 0;
};

} // namespace Game
