/*
 * Turns lasting contacts between enemies and players into shocks. Run tries the touched entities
 * in order and stops at the first that TryShock accepts. TryShock compares the line between the
 * bodies with gravity's up and the player's stored velocity, then leaves an EnemyShockCooldown,
 * which takes the enemy out of the melee and gun systems' filters.
 */
#include "Game/Systems/FixedUpdate/EnemyShockSystem.h"

#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/EnemyShockCooldown.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

void EnemyShockSystem::Run() {
    for (ecs::Entity enemy : _filter) {
        // Copied: a shock changes the enemy's components while the set is walked.
        const std::vector<ecs::Entity> others(_filter.Get<CollisionStay2DEvent>(enemy).Other.begin(),
                                              _filter.Get<CollisionStay2DEvent>(enemy).Other.end());
        for (ecs::Entity other : others)
            if (TryShock(enemy, other)) break;
    }
}

// Checks everything that can refuse the shock before changing the enemy, so a false result leaves
// it untouched.
bool EnemyShockSystem::TryShock(ecs::Entity enemy, ecs::Entity player) {
    if (!_world->IsAlive(player) || !_world->Has<Player>(player)) return false;
    const auto* enemyRef = _world->Get<Rigidbody2DRef>(enemy);
    const auto* playerRef = _world->Get<Rigidbody2DRef>(player);
    engine::Rigidbody2D* body = enemyRef ? enemyRef->Rigidbody2D.get() : nullptr;
    const engine::Rigidbody2D* playerBody = playerRef ? playerRef->Rigidbody2D.get() : nullptr;
    if (!body || !playerBody) return false;

    const engine::Vector2 offset = body->position() - playerBody->position();
    const float length = offset.magnitude();
    // Points from player to enemy, or is zero when the bodies coincide; a zero vector can still
    // give a push but not a throw.
    const engine::Vector2 n = length > 1e-5f ? offset / length : engine::Vector2();
    const auto* prev = _world->Get<Rigidbody2DPrevVelocity>(player);
    // Without a stored velocity the player counts as still, which rules out a push but not a
    // throw.
    const engine::Vector2 v = prev ? prev->PrevVelocity : engine::Vector2();
    const engine::Vector2 up = _gravityService ? -_gravityService->Direction() : engine::Vector2(0.0f, 1.0f);
    // A player moving away from the enemy causes no shock: with the enemy straight above, n = (0,
    // 1) and v = (0, -3) give -3.
    if (engine::Vector2::Dot(n, v) < 0.0f) return false;

    const EnemyShock& shock = _filter.Get<EnemyShock>(enemy);
    EnemyShockState state;
    // For up = (0, 1), n = (0.6, 0.8) is about 37 degrees off and throws the enemy; a flatter bump
    // falls through to the speed test.
    if (engine::Vector2::Dot(n, up) > 0.0f && engine::Vector2::Angle(n, up) < ThrowAngle) {
        body->SetVelocity(n * shock.BounceVelocity);
        SoundQueue::OneShotIfSet(*_world, enemy, shock.ThrowUpSoundEvent);
        state = EnemyShockState::Jump;
    } else if (v.magnitude() >= PushSpeed) {
        state = EnemyShockState::Push;
    } else {
        return false;
    }

    // Facing and graphics follow the same sign of n.x, so they stay in step; exactly 0 counts as
    // right.
    _filter.Get<FacingDirection>(enemy).Direction = n.x < 0.0f ? Direction::Left : Direction::Right;
    // The graphics are the first child of the body's object.
    if (const engine::GameObject* object = body->gameObject(); object && object->transform()->childCount() > 0)
        object->transform()->GetChild(0)->SetLocalEulerAngles(n.x < 0.0f ? engine::Vector3(0.0f, 0.0f, 0.0f)
                                                                         : engine::Vector3(0.0f, 180.0f, 0.0f));
    // Contact that still qualifies during a shock starts the cooldown over.
    _world->Replace<EnemyShockCooldown>(enemy, EnemyShockCooldown{shock.ShockCooldown, state});
    return true;
}

} // namespace Game
