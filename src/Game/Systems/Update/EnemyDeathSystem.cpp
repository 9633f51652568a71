/*
 * Handles each dying enemy once, with the collider's enabled flag as the mark that it is done. Run
 * disables the collider, either adds CanDestroy or freezes the body, then queues the sound,
 * reports the kill and activates the coins. Truncate and FrameRate serve the report, turning
 * positions and frame time into integers.
 */
#include "Game/Systems/Update/EnemyDeathSystem.h"

#include <cmath>
#include <limits>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/TransformRef.h"
#include "Arvix/Generated/ArTags.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/CanDestroy.h"
#include "Game/Components/ExplosionEffect.h"
#include "Game/Services/Analytics/EnemyKillAnalyticsEvent.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {

namespace {

// Truncation towards zero that stays defined for values no integer holds.
std::int32_t Truncate(float value) {
    // Floats just below 2^31 lie 128 apart, so this is 2^31 - 128 and the next float up no longer
    // fits.
    constexpr float limit = 2147483520.0f; // the largest float below 2^31
    // NaN must be caught first: it would fail both comparisons below and reach the cast, which is
    // undefined for it.
    if (!std::isfinite(value)) return 0;
    if (value >= limit) return std::numeric_limits<std::int32_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t EnemyDeathSystem::FrameRate() {
    const float delta = engine::Time::SmoothedFrameDelta();
    // The negated comparison also catches NaN, along with zero and negative times.
    if (!(delta > 0.0f) || !std::isfinite(delta)) return 0;
    // A delta of 0.016 gives about 62.5, reported as 62; an extremely small delta can overflow to
    // infinity, hence the check below.
    const float rate = 1.0f / delta;
    return std::isfinite(rate) ? Truncate(rate) : 0;
}

void EnemyDeathSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::CircleCollider2D* collider = _filter.Get<CircleCollider2DRef>(entity).CircleCollider2D.get();
        // A disabled collider marks an enemy already handled.
        if (!collider || !collider->enabled()) continue;
        // Read before disabling: a collider out of the world has no attached body any more.
        engine::Rigidbody2D* body = collider->attachedRigidbody();
        collider->SetEnabled(false);

        // A copy, so it stays valid whatever adding components below does to their storage.
        const Enemy enemy = _filter.Get<Enemy>(entity);
        // Tested before the damage tag, so an exploded enemy is let go at once whatever tag it
        // carries.
        if (_world->Has<ExplosionEffect>(entity)) {
            _world->AddIfAbsent<CanDestroy>(entity);
        } else if (!(_filter.Get<Destroy>(entity).DamageTag == Arvix::Generated::ArTags::Objects_x_Abyss)) {
            // Frozen where it died while the death animation plays; its event lets it go.
            if (body) body->SetBodyType(engine::RigidbodyType2D::Static);
        } else {
            _world->AddIfAbsent<CanDestroy>(entity);
        }

        SoundQueue::OneShotIfSet(*_world, entity, enemy.DeathSoundEvent);

        if (_analyticsController) {
            const auto* transformRef = _world->Get<Arvix::ECS::TransformRef>(entity);
            const engine::Transform* transform = transformRef ? transformRef->Transform.get() : nullptr;
            const engine::Vector3 at = transform ? transform->position() : engine::Vector3();
            // Without a levels service the kill is reported for level 0.
            const std::int32_t level = _levelsService ? _levelsService->ActiveLevelIndex() : 0;
            _analyticsController->SendCustomAnalyticsEvent(
                EnemyKillAnalyticsEvent(level, Truncate(at.x), Truncate(at.y), FrameRate()));
        }

        // Filled by GetEntity; the && order keeps it from being used unless the lookup succeeded.
        ecs::Entity coins{};
        if (enemy.CoinGenerator && Arvix::ECS::ArEntityMappingService::GetEntity(enemy.CoinGenerator.get(), coins) &&
            _world->IsAlive(coins))
            _world->AddIfAbsent<CanActivate>(coins);
    }
}

} // namespace Game
