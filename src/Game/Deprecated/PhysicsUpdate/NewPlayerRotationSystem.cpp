#include "Game/Deprecated/PhysicsUpdate/NewPlayerRotationSystem.h"

#include <cmath>

#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMath.h"

namespace Game {

void NewPlayerRotationSystem::Run() {
    const float h = _inputService->Horizontal().Value;
    const engine::Vector2 down = NewPlayerMath::GravityDirection();
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        if (engine::SkeletonAnimation* skeleton = _filter.Get<SkeletonAnimationRef>(entity).SkeletonAnimation.get();
            skeleton && h != 0.0f) {
            engine::Transform* graphic = skeleton->transform();
            engine::Vector3 scale = graphic->localScale();
            scale.x = std::copysign(std::abs(scale.x), h);
            graphic->SetLocalScale(scale);
            _filter.Get<FacingDirection>(entity).Direction = h < 0.0f ? Direction::Left : Direction::Right;
        }
        // Without gravity there is no up to stand along: the body keeps its rotation.
        if (down == engine::Vector2{}) continue;
        const Rigidbody2DRef* bodyRef = world.Get<Rigidbody2DRef>(entity);
        engine::Rigidbody2D* body = bodyRef ? bodyRef->Rigidbody2D.get() : nullptr;
        if (!body) continue;
        // The z angle that turns the up axis onto -gravity, in [0, 360).
        float angle = std::atan2(down.x, -down.y) * engine::Mathf::Rad2Deg;
        if (angle < 0.0f) angle += 360.0f;
        body->SetRotation(angle);
    }
}

} // namespace Game
