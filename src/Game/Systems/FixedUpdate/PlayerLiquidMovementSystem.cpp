#include "Game/Systems/FixedUpdate/PlayerLiquidMovementSystem.h"

#include "Engine/Math/Mathf.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerLiquidMovementSystem::Run() {
    const float h = _input->Horizontal().Value;
    if (!MoveInput::HasInput(h)) return;
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        const float vx = body->velocity().x;
        // Mathf::Min keeps 0/0 (no speed, no cap) from turning into NaN: it gives 1, no force.
        const float k =
            vx * h >= 0.0f
                ? 1.0f - engine::Mathf::Min(engine::Mathf::Abs(vx) / _settings->AccelerationMaxVelocity(), 1.0f)
                : 1.0f;
        body->AddForce({k * body->mass() * h * _settings->UnlandedAcceleration(), 0.0f});
    }
}

} // namespace Game
