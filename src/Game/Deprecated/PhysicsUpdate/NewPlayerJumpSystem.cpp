#include "Game/Deprecated/PhysicsUpdate/NewPlayerJumpSystem.h"

#include <cmath>

#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/JumpHelpCooldown.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMath.h"

namespace Game {

void NewPlayerJumpSystem::Run() {
    if (engine::Mathf::Approximately(_inputService->Vertical().Value, 0.0f)) return;
    ecs::World& world = *_world;
    for (ecs::Entity entity : _filter) {
        const NewPlayer& player = _filter.Get<NewPlayer>(entity);
        const NewPlayerPhysicsSettings* settings = player.Settings.get();
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!settings || !body) continue;
        if (!player.IsGrounded && !world.Has<JumpHelpCooldown>(entity)) continue;
        if (player.IsOnSlope && !player.CanWalkOnSlope) continue;

        const float height = engine::Mathf::Lerp(settings->MaxJumpHeight(), settings->MinJumpHeight(),
                                                 NewPlayerMath::SlopeFactor(*settings, player.SlopeDownAngle));
        // A negative gravity scale (or reference force) has no take-off speed that reaches a
        // height: no jump rather than a NaN impulse.
        const float squared = 2.0f * settings->ReferenceGravityForce() * height * body->gravityScale();
        if (!(squared >= 0.0f)) continue;
        const engine::Vector2 up = NewPlayerMath::Flat(body->transform()->up());
        body->AddForce(up * body->mass() * (std::sqrt(squared) - player.VerticalSpeed), engine::ForceMode2D::Impulse);
        world.Replace<JumpCooldown>(entity, {settings->JumpCooldown()});
    }
}

} // namespace Game
