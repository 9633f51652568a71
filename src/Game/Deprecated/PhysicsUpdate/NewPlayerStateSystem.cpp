#include "Game/Deprecated/PhysicsUpdate/NewPlayerStateSystem.h"

#include <cmath>

#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMath.h"

namespace Game {

void NewPlayerStateSystem::Run() {
    for (ecs::Entity entity : _filter) {
        NewPlayer& player = _filter.Get<NewPlayer>(entity);
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const engine::Vector2 up = NewPlayerMath::Flat(body->transform()->up());
        const engine::Vector2 right{up.y, -up.x};
        const engine::Vector2 v = body->velocity();
        const float theta = engine::Vector2::Angle(right, v) * engine::Mathf::Deg2Rad *
                            (right.x * v.y - right.y * v.x >= 0.0f ? 1.0f : -1.0f);
        const float speed = v.magnitude();
        player.HorizontalSpeed = speed * std::cos(theta);
        player.VerticalSpeed = speed * std::sin(theta);

        if (player.IsGrounded) {
            player.AirState = AirState::Neutral;
            if (!player.IsOnSlope) player.SlopeState = SlopeState::Neutral;
            else if (player.VerticalSpeed > 0.1f) player.SlopeState = SlopeState::Ascending;
            else if (player.VerticalSpeed < -0.1f) player.SlopeState = SlopeState::Descending;
            else player.SlopeState = SlopeState::Neutral;
        } else {
            if (player.VerticalSpeed > 0.1f) player.AirState = AirState::Rising;
            else if (player.VerticalSpeed < -0.1f) player.AirState = AirState::Falling;
            else player.AirState = AirState::Neutral;
            player.SlopeState = SlopeState::Neutral;
        }
        player.MovementState = std::abs(player.HorizontalSpeed) > 0.1f ? MovementState::Moving : MovementState::Idle;
    }
}

} // namespace Game
