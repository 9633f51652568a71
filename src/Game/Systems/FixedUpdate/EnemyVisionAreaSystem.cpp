/*
 * Works out for each enemy whether a player is in sight and turns the answer into timers. Run
 * gathers nearby colliders and hands player ones to Look, which reports through _playerVisible and
 * _playerTransform; CheckVisible tests the point a ray reached. Those members and the hit buffers
 * are scratch space shared by all enemies, so Run must reset the result before it looks for the
 * next one.
 */
#include "Game/Systems/FixedUpdate/EnemyVisionAreaSystem.h"

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/EnemyActivateVisionTimer.h"
#include "Game/Components/EnemyBorderContact.h"
#include "Game/Components/EnemyLostVisionTimer.h"
#include "Game/Components/EnemyMovementBorder.h"
#include "Game/Components/Player.h"
#include "Game/Components/TransparentForEnemy.h"
#include "Game/Utils/Extensions/Geometry.h"

namespace Game {

namespace {

engine::Vector3 To3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

} // namespace

// One polygon containing the point is enough, and a polygon that is not set is skipped.
bool EnemyVisionAreaSystem::CheckVisible(const EnemyVisionArea& area, engine::Vector2 hitPoint,
                                         engine::Vector2 position, engine::Vector2 areaDir) {
    for (const auto* polygon : {area.FarVisionArea.get(), area.NearVisionArea.get(), area.BehindVisionArea.get()}) {
        if (polygon && Extensions::ContainsPoint(*polygon, hitPoint, areaDir, position)) return true;
    }
    return false;
}

void EnemyVisionAreaSystem::Run() {
    ecs::World& world = *_world;
    const engine::Vector2 right = _gravityService->DirectionRight();
    for (ecs::Entity enemy : _filter) {
        Enemy& state = _filter.Get<Enemy>(enemy);
        EnemyVisionArea& area = _filter.Get<EnemyVisionArea>(enemy);
        // The player's transform is gone, so there is nothing left to pursue; the state falls back
        // at once, without a lost-vision timer.
        if (state.State == EnemyState::PlayerVisible && !area.PlayerTransform) {
            state.State = EnemyState::Default;
            continue;
        }
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(enemy).Rigidbody2D.get();
        if (!body) continue;
        const engine::CircleCollider2D* own = _filter.Get<CircleCollider2DRef>(enemy).CircleCollider2D.get();

        _position = body->worldCenterOfMass();
        // Without this reset an enemy would inherit the sighting of the one handled before it.
        _playerVisible = false;
        _playerTransform = nullptr;
        _colliderCount = engine::Physics2D::OverlapCircle(_position, area.FarVisionAreaDistance,
                                                          area.VictimLayerMask.value, _colliders);
        // The polygons are laid out for an enemy facing left. With right = (1, 0), facing left
        // gives (1, 1) and leaves them as they are, while facing right gives (-1, 1) and moves a
        // vertex at (-4, 2) to (4, 2).
        const engine::Vector2 areaDir = _filter.Get<FacingDirection>(enemy).Direction == Direction::Left
                                            ? engine::Vector2(right.x, 1.0f)
                                            : engine::Vector2(-right.x, 1.0f);
        // Without an own collider all five rays start from the centre.
        const float radius = own ? own->radius() : 0.0f;
        for (int i = 0; i < _colliderCount && !_playerVisible; ++i) {
            const engine::Collider2D* collider = _colliders[static_cast<std::size_t>(i)].get();
            if (!collider || collider->isTrigger() || collider == own) continue;
            ecs::Entity playerEntity;
            if (!Arvix::ECS::ArEntityMappingService::GetEntity(collider, playerEntity) ||
                !world.IsAlive(playerEntity) || !world.Has<Player>(playerEntity))
                continue;
            // The return value is not needed here, because the loop condition reads
            // _playerVisible.
            Look(enemy, area, own, collider, playerEntity, radius, areaDir);
        }

        if (state.State == EnemyState::PlayerVisible) {
            const EnemyBorderContact* border = world.Get<EnemyBorderContact>(enemy);
            if (_playerVisible) {
                // Seeing the player again cancels a loss in progress.
                world.Del<EnemyLostVisionTimer>(enemy);
                area.PlayerTransform = _playerTransform;
            } else if (border && border->BorderType == EnemyMovementBorderType::Hard &&
                       border->Direction == _filter.Get<FacingDirection>(enemy).Direction) {
                // An enemy facing into a hard border it touches gets no grace period: the timer is
                // set to zero, even over one already running.
                world.Replace<EnemyLostVisionTimer>(enemy, EnemyLostVisionTimer{0.0f});
            } else if (!world.Has<EnemyLostVisionTimer>(enemy)) {
                // Placed just when absent; replacing it on every run would keep the countdown from
                // finishing.
                world.Replace<EnemyLostVisionTimer>(enemy, EnemyLostVisionTimer{area.TimeToLostVision});
                world.Del<EnemyActivateVisionTimer>(enemy);
            }
        } else if (_playerVisible) {
            if (!world.Has<EnemyActivateVisionTimer>(enemy)) {
                // The timer carries the transform, since area.PlayerTransform is not filled in
                // until the state is PlayerVisible.
                world.Replace<EnemyActivateVisionTimer>(enemy, EnemyActivateVisionTimer{area.TimeToActivateVision,
                                                                                        _playerTransform});
                world.Del<EnemyLostVisionTimer>(enemy);
            }
        } else {
            // Sight broken before the timer ended discards the progress, so the player must be
            // seen for the full time again.
            world.Del<EnemyActivateVisionTimer>(enemy);
        }
    }
}

// Follows each ray through whatever does not block sight until something solid or the player
// decides it. A blocked ray does not settle the matter, since the next origin may see past the
// obstacle's edge.
bool EnemyVisionAreaSystem::Look(ecs::Entity, const EnemyVisionArea& area, const engine::Collider2D* own,
                                 const engine::Collider2D* player, ecs::Entity playerEntity, float radius,
                                 engine::Vector2 areaDir) {
    ecs::World& world = *_world;
    const engine::Vector3 centre3 = player->bounds().center;
    const engine::Vector2 d = (engine::Vector2(centre3.x, centre3.y) - _position).normalized();
    const engine::Vector2 n = engine::Vector2(-d.y, d.x).normalized();
    // Origins spread across the enemy's width at right angles to the sight line. A radius of 0.4
    // puts them 0, 0.2 and 0.38 to either side, the outer pair just short of the full radius.
    const std::array<engine::Vector2, 5> origins{_position, _position - n * (0.5f * radius),
                                                 _position - n * (0.95f * radius), _position + n * (0.5f * radius),
                                                 _position + n * (0.95f * radius)};
    for (const engine::Vector2 origin : origins) {
        {
            // Border zones are triggers, and the hard ones must block sight.
            engine::Physics2D::QuerySettingsScope scope(true, engine::Physics2D::QueryStartsInColliders());
            _hitCount =
                engine::Physics2D::Raycast(origin, d, area.FarVisionAreaDistance, area.ObstacleLayerMask.value, _hits);
        }
        engine::Debug::DrawRay(To3(origin), To3(d * area.FarVisionAreaDistance));
        for (int i = 0; i < _hitCount; ++i) {
            const engine::RaycastHit2D& hit = _hits[static_cast<std::size_t>(i)];
            const engine::Collider2D* collider = hit.collider.get();
            if (!collider || collider == own) continue;
            ecs::Entity hitEntity;
            const bool mapped =
                Arvix::ECS::ArEntityMappingService::GetEntity(collider, hitEntity) && world.IsAlive(hitEntity);
            if (collider->isTrigger()) {
                const EnemyMovementBorder* border = mapped ? world.Get<EnemyMovementBorder>(hitEntity) : nullptr;
                // Of all triggers, just borders that are not soft stop the ray; pickups, zones and
                // soft borders let it through.
                if (!border || border->Type == EnemyMovementBorderType::Soft) continue;
            } else if (mapped) {
                const TransparentForEnemy* transparent = world.Get<TransparentForEnemy>(hitEntity);
                if (transparent && transparent->Transparent) continue;
            }
            // Something else was reached first, so this ray is blocked.
            if (collider != player) break;
            _playerVisible = CheckVisible(area, hit.point, _position, areaDir);
            const Arvix::ECS::TransformRef* transform = world.Get<Arvix::ECS::TransformRef>(playerEntity);
            // Written before visibility is known, which does no harm because Run reads it just
            // when _playerVisible is true.
            _playerTransform = transform ? transform->Transform : engine::Ref<engine::Transform>();
            // The player was reached outside the polygons; another ray may meet it at a point
            // inside them.
            if (!_playerVisible) break;
            engine::Debug::DrawRay(To3(origin), To3(hit.point - origin), engine::Color::green);
            return true;
        }
    }
    return false;
}

} // namespace Game
