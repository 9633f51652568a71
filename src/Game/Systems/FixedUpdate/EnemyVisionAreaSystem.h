#pragma once

#include <array>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyVisionArea.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace engine {
class Collider2D;
class Transform;
} // namespace engine

namespace Game {

// Decides whether each enemy sees the player: a circle query finds player colliders near the
// body, five parallel sight rays look for an unblocked line to each, and the point a ray meets the
// player must lie in one of the enemy's vision polygons. Seeing and losing the player only start
// timers; the frame-list timer systems switch the state.
class EnemyVisionAreaSystem final : public ecs::IRunSystem {
public:
    static constexpr int MaxColliders = 20;
    static constexpr int MaxHits = 20;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    // Whether `hitPoint` lies in the far, near or behind polygon placed at `position`, each vertex
    // scaled per axis by `areaDir` (mirrors the polygons for a right-facing enemy).
    static bool CheckVisible(const EnemyVisionArea& area, engine::Vector2 hitPoint, engine::Vector2 position,
                             engine::Vector2 areaDir);

private:
    // Casts the five sight rays at one player collider; true when one reaches it inside the area.
    bool Look(ecs::Entity enemy, const EnemyVisionArea& area, const engine::Collider2D* own,
              const engine::Collider2D* player, ecs::Entity playerEntity, float radius, engine::Vector2 areaDir);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Enemy, EnemyVisionArea, Rigidbody2DRef, CircleCollider2DRef, FacingDirection>> _filter;
    IGravityService* _gravityService = nullptr;

    std::array<engine::Ref<engine::Collider2D>, MaxColliders> _colliders{};
    int _colliderCount = 0;
    std::array<engine::RaycastHit2D, MaxHits> _hits{};
    int _hitCount = 0;
    engine::Vector2 _position;
    bool _playerVisible = false;
    engine::Ref<engine::Transform> _playerTransform;
};

} // namespace Game
