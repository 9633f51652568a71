/*
 * Poses the player's skeleton object from its parent, the body, each frame: up direction first,
 * then position, then a mirrored x scale for the facing. A PushCooldown on the entity decides the
 * facing ahead of the horizontal input.
 */
#include "Game/Systems/Update/PlayerGraphicRotationSystem.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Utils/Extensions/Geometry.h"

namespace Game {
namespace {

// Changes the sign of the x scale and keeps its size, so 0.5 becomes -0.5 for a negative sign.
// Only the sign of the last argument counts, which lets callers pass the raw input. Scale and
// FacingDirection are written together so that they agree.
void Face(engine::Transform& graphic, FacingDirection& facing, Direction direction, float sign) {
    engine::Vector3 scale = graphic.localScale();
    scale.x = std::copysign(std::abs(scale.x), sign);
    graphic.SetLocalScale(scale);
    facing.Direction = direction;
}

} // namespace

void PlayerGraphicRotationSystem::Run() {
    const float h = _inputService->Horizontal().Value;
    const engine::Vector2 down = _gravityService->Direction();
    const engine::Vector2 right = _gravityService->DirectionRight();
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        engine::SkeletonAnimation* skeleton = _filter.Get<SkeletonAnimationRef>(entity).SkeletonAnimation.get();
        const engine::CircleCollider2D* circle = _filter.Get<CircleCollider2DRef>(entity).CircleCollider2D.get();
        if (!skeleton || !circle) continue;
        engine::Transform* graphic = skeleton->transform();
        engine::Transform* parent = graphic->parent();
        // The graphic is placed from its parent, the body: a skeleton on the body's own object
        // would move the body itself each frame.
        if (!parent || graphic == circle->transform()) {
            // The insert succeeds only the first time for an entity, which keeps the warning from
            // being logged every frame.
            if (_reported.insert(entity).second)
                engine::Log::Warning(
                    "Player '{}': its skeleton must sit on a child of the body; the graphic is not turned",
                    skeleton->gameObject()->name());
            continue;
        }

        graphic->SetUp({-down.x, -down.y, 0.0f});
        const engine::Vector3 centre = parent->position();
        // Written in world space, so the body's own rotation does not carry the graphic around: a
        // centre at y 3 with radius 0.5 puts it at y 2.5.
        graphic->SetPosition({centre.x, centre.y - circle->radius(), centre.z});

        FacingDirection& facing = _filter.Get<FacingDirection>(entity);
        if (const PushCooldown* push = world.Get<PushCooldown>(entity)) {
            // The push is measured along the gravity service's right axis, not world x. A push at
            // right angles to that axis gives 0 and counts as Left.
            const Direction d =
                engine::Vector2::Dot(push->Direction, right) > 0.0f ? Direction::Right : Direction::Left;
            Face(*graphic, facing, d, Extensions::Vector(d).x);
            continue;
        }
        // Input of 0.1 or less to either side keeps the last facing, so letting go of the controls
        // does not turn the character. The up direction and position above are already updated by
        // then.
        if (std::abs(h) <= 0.1f) continue;
        Face(*graphic, facing, h < 0.0f ? Direction::Left : Direction::Right, h);
    }
}

} // namespace Game
