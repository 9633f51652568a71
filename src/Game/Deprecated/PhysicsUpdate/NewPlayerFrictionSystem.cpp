#include "Game/Deprecated/PhysicsUpdate/NewPlayerFrictionSystem.h"

#include <fmt/format.h>

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Deprecated/PhysicsUpdate/NewPlayerMath.h"

namespace Game {

const std::shared_ptr<engine::PhysicsMaterial2D>& NewPlayerFrictionSystem::Material(float friction) {
    // One material per value: bodies with the same friction share it, and no step allocates
    // once the few values in use exist.
    auto [slot, added] = _materials.try_emplace(friction);
    if (added) slot->second = engine::PhysicsMaterial2D::Create(fmt::format("{}", friction), friction, 0.0f);
    return slot->second;
}

void NewPlayerFrictionSystem::Run() {
    const bool pressed = _inputService->Horizontal().IsPressed;
    for (ecs::Entity entity : _filter) {
        const NewPlayer& player = _filter.Get<NewPlayer>(entity);
        const NewPlayerPhysicsSettings* settings = player.Settings.get();
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!settings || !body) continue;
        float friction = 0.0f;
        if (player.AirState == AirState::Neutral && !pressed && player.IsGrounded) {
            if (!player.IsOnSlope) friction = settings->DefaultPlayerFriction();
            else if (player.CanWalkOnSlope)
                friction =
                    settings->MinSlopeFriction() + NewPlayerMath::SlopeFactor(*settings, player.SlopeDownAngle) *
                                                       (settings->MaxSlopeFriction() - settings->MinSlopeFriction());
        }
        const std::shared_ptr<engine::PhysicsMaterial2D>& material = Material(friction);
        if (body->sharedMaterial() != material) body->SetSharedMaterial(material);
    }
}

} // namespace Game
