#include "Game/Systems/FixedUpdate/PushEffectSystem.h"

#include <algorithm>

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {

void PushEffectSystem::Run() {
    const int sign = _gravityService ? _gravityService->Sign() : -1;
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        // A push on a body that is gone waits with the request, like one on an entity without one.
        if (!body) continue;
        const Push push = _filter.Get<Push>(entity);
        const engine::Vector2 requested = push.Direction;
        const float y = sign < 0 ? std::max(requested.y, MinUpComponent) : std::min(requested.y, -MinUpComponent);
        body->AddForce(engine::Vector2(requested.x, y).normalized() * push.Velocity, engine::ForceMode2D::Impulse);
        _world->Replace<PushCooldown>(entity, PushCooldown{push.PushCooldown, requested, false, Extensions::NoTag()});
        _world->Del<Push>(entity);
    }
}

} // namespace Game
