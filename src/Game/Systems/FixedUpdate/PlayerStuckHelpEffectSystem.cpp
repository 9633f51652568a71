/*
 * Frees wedged players with a single impulse while the stick is pushed. Contact tags on the entity
 * decide whether it is stuck, and the most stable contact sets the strength. The cooldown added at
 * the end takes the entity out of the filter, so the impulse does not repeat on each step.
 */
#include "Game/Systems/FixedUpdate/PlayerStuckHelpEffectSystem.h"

#include <algorithm>
#include <cmath>

#include "Game/Components/AnyOppositeSideCollision.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/MostStableCollision.h"

namespace Game {

void PlayerStuckHelpEffectSystem::Run() {
    const float h = _input->Horizontal().Value;
    if (h == 0.0f) return;
    ecs::World& world = *_world;
    const float sign = static_cast<float>(_gravity->Sign());
    // Sign() is negative when gravity points down, so -sign points away from gravity. Only the
    // side of the stick counts here; how far it is pushed scales the force below.
    const engine::Vector2 direction = engine::Vector2(h >= 0.0f ? 1.0f : -1.0f, -sign).normalized();
    for (ecs::Entity entity : _filter) {
        // Two cases count as wedged: contacts on both lower sides, or a wide bottom contact
        // without a direct one while opposite sides touch.
        const bool stuck = world.Has<BottomSidesCollision>(entity) ||
                           (world.Has<BottomWideCollision>(entity) && !world.Has<BottomCollision>(entity) &&
                            world.Has<AnyOppositeSideCollision>(entity));
        const MostStableCollision* stable = world.Get<MostStableCollision>(entity);
        if (!stuck || !stable) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        const engine::CircleCollider2D* circle = _filter.Get<CircleCollider2DRef>(entity).CircleCollider2D.get();
        if (!body || !circle) continue;

        const PlayerStuckHelpEffect& help = _filter.Get<PlayerStuckHelpEffect>(entity);
        // A contact direction with y = 1 gives no impulse, y = 0.5 gives half. The radius only
        // strengthens it above 0.6666666: a radius of 1 gives a factor of 1.5, smaller circles
        // stay at 1.
        const float force = std::max(circle->radius() / 0.6666666f, 1.0f) * std::fabs(h) *
                            (1.0f - stable->PositiveDirection.y) * body->mass() * help.Velocity;
        body->AddForce(direction * force, engine::ForceMode2D::Impulse);
        world.Replace<PlayerStuckHelpEffectCooldown>(entity, PlayerStuckHelpEffectCooldown{help.Cooldown});
    }
}

} // namespace Game
