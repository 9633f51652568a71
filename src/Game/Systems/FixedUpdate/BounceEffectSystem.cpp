/*
 * Turns a bottom contact with a suitably tagged object into a velocity against gravity, keeping
 * the horizontal part, and then adds a JumpCooldown that blocks further bounces while it is
 * present.
 */
#include "Game/Systems/FixedUpdate/BounceEffectSystem.h"

#include "Game/Components/JumpCooldown.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

void BounceEffectSystem::Run() {
    ecs::World& world = *_world;
    const float sign = static_cast<float>(_gravityService->Sign());
    for (ecs::Entity entity : _filter) {
        if (world.Has<JumpCooldown>(entity)) continue;
        // Under downward gravity the sign is -1, so an earlier y velocity of 3 gives -3 and is
        // skipped: the body was already rising.
        if (_filter.Get<Rigidbody2DPrevVelocity>(entity).PrevVelocity.y * sign < -1.0f) continue;
        const BounceEffect& effect = _filter.Get<BounceEffect>(entity);
        if (!Extensions::HasTag(_filter.Get<BottomBounceCollision>(entity).OtherEntity, effect.Tags)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        body->SetVelocity({body->velocity().x, effect.BounceVelocity * -sign});
        world.Replace<JumpCooldown>(entity, JumpCooldown{effect.BounceJumpCooldown});
    }
}

} // namespace Game
