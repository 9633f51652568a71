#include "Game/Systems/FixedUpdate/VelocityLimitSystem.h"

#include <cmath>

#include "Engine/Physics/Rigidbody2D.h"

namespace Game {

void VelocityLimitSystem::Run() {
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        // A cap is a speed: a negative limit must not turn the body round.
        const float limit = std::fabs(_filter.Get<VelocityLimit>(entity).Limit);
        engine::Vector2 velocity = body->velocity();
        const float squared = velocity.sqrMagnitude();
        // Above the cap the speed is positive, so the division is safe.
        if (squared > limit * limit) velocity = velocity / std::sqrt(squared) * limit;
        body->SetVelocity(velocity);
    }
}

} // namespace Game
