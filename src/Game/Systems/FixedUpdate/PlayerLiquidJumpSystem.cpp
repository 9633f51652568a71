#include "Game/Systems/FixedUpdate/PlayerLiquidJumpSystem.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Game/Components/JumpCooldown.h"

namespace Game {

float PlayerLiquidJumpSystem::DepthMultiplier(const Liquid& liquid, engine::Vector2 position, engine::Vector2 corner) {
    // Measured along the world's y axis from the box's top edge, whichever way gravity points.
    const float height = position.y - corner.y;
    const float border = liquid.JumpZoneBorder;
    if (height < -border && border > 0.0f) return 1.0f;
    if (height >= 0.0f || border <= 0.0f) {
        // Without a band below the surface there is nothing to grow through: the least jump at or
        // above the surface line, the full one below it.
        if (height >= 0.0f) return liquid.MinJumpMultiplier;
        return 1.0f;
    }
    const float depth = -height;
    const float q = liquid.MinJumpMultiplier + depth * (liquid.MaxJumpMultiplier - liquid.MinJumpMultiplier) / border;
    return engine::Mathf::Min(engine::Mathf::Max(q, liquid.MinJumpMultiplier), liquid.MaxJumpMultiplier);
}

void PlayerLiquidJumpSystem::Run() {
    if (_filter.Empty() || !_input->Vertical().IsPressed) {
        _prevJumpAction = false;
        return;
    }
    if (_prevJumpAction) return;
    const engine::Vector2 down = _gravity->Direction();
    const engine::Vector2 up = -down;
    const engine::Vector2 right = _gravity->DirectionRight();
    // Which axis is sideways, without its sign, so that reversed gravity does not mirror it.
    const engine::Vector2 keep(std::fabs(right.x), std::fabs(right.y));
    for (ecs::Entity entity : _filter) {
        if (_world->Has<JumpCooldown>(entity)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const engine::Vector2 v = body->velocity();
        // Sinking means moving along gravity, whichever way it points.
        const float along = engine::Vector2::Dot(v, down);
        if (along > 0.00001f) continue;
        _prevJumpAction = true;

        const Liquid& liquid = _filter.Get<Liquid>(entity);
        float q = 1.0f;
        if (const engine::BoxCollider2D* box = liquid.BoxCollider2D.get()) {
            const engine::Bounds bounds = box->bounds();
            const engine::Vector2 corner(bounds.center.x + bounds.extents.x, bounds.center.y + bounds.extents.y);
            q = DepthMultiplier(liquid, body->position(), corner);
        }
        body->SetVelocity(engine::Vector2::Scale(v, keep) + up * (q * _settings->LiquidJumpVelocity()));
        _world->Replace<JumpCooldown>(entity, JumpCooldown{liquid.JumpCooldown});
    }
}

} // namespace Game
