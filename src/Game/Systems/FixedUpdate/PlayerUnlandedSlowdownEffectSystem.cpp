/*
 * Slows players that are off the ground or in a groove once the stick is released. Init must
 * succeed before Run, which uses the services unchecked. Each step derives one ratio from the
 * sideways speed, uses it for an extra pull along gravity while falling, and then for the cut in
 * horizontal velocity.
 */
#include "Game/Systems/FixedUpdate/PlayerUnlandedSlowdownEffectSystem.h"

#include <stdexcept>
#include <string>

#include "Arvix/Core/ArContextRoot.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

// Inject fills just the world and the filter, so the services come from here. The exception names
// the first one missing.
void PlayerUnlandedSlowdownEffectSystem::Init() {
    Arvix::Core::IArContainer* container = Arvix::Core::ArContextRoot::Container();
    _settings = container ? container->Resolve<PlayerPhysicsSettings>() : nullptr;
    _gravity = container ? container->Resolve<IGravityService>() : nullptr;
    _input = container ? container->Resolve<IInputService>() : nullptr;
    const char* missing = !_settings  ? "PlayerPhysicsSettings"
                          : !_gravity ? "IGravityService"
                          : !_input   ? "IInputService"
                                      : nullptr;
    if (missing)
        throw std::runtime_error(std::string("PlayerUnlandedSlowdownEffectSystem: ") + missing + " is not bound");
}

void PlayerUnlandedSlowdownEffectSystem::Run() {
    // Uses the same input test as the steering in PlayerUnlandedMovePhysicsSystem, so the two do
    // not act in the same step on the same reading.
    if (MoveInput::HasInput(_input->Horizontal().Value)) return;
    for (ecs::Entity entity : _filter) {
        if (_world->Has<ConveyorMode>(entity)) continue;
        const bool standing = _world->Has<BottomWideCollision>(entity) && !_world->Has<BottomSidesCollision>(entity);
        if (standing) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;

        const engine::Vector2 velocity = body->velocity();
        const float speedX = engine::Mathf::Abs(velocity.x);
        // No sideways speed, no slowdown (and no 0/0 when the cap is zero).
        const float ratio =
            speedX > 0.0f ? engine::Mathf::Clamp(speedX / _settings->AccelerationMaxVelocity(), 0.0f, 1.0f) : 0.0f;

        // The product is positive only when the body moves the way gravity points, so rising
        // bodies get no pull under either gravity direction.
        if (velocity.y * static_cast<float>(_gravity->Sign()) > 0.0f) {
            const float fall =
                engine::Mathf::Clamp(engine::Mathf::Abs(velocity.y) / _settings->JumpVelocity(), 0.0f, 1.0f);
            // With a sideways ratio of 0.5 and a fall at a quarter of the jump velocity, the pull
            // is 0.5 * 0.75 = 0.375 of mass times deceleration.
            const float pull = ratio * (1.0f - fall) * body->mass() * _settings->UnlandedDeceleration();
            body->AddForce(_gravity->Direction() * pull);
        }

        // At speed 5, ratio 0.5, deceleration 20 and a step of 0.02, the limit is 5 - 0.2 = 4.8,
        // so -5 becomes -4.8. The floor of 0 stops the slowdown from reversing the motion and
        // keeps the clamp's bounds in order.
        const float limit =
            engine::Mathf::Max(speedX - ratio * _settings->UnlandedDeceleration() * engine::Time::StepDuration(), 0.0f);
        body->SetVelocity({engine::Mathf::Clamp(velocity.x, -limit, limit), velocity.y});
    }
}

} // namespace Game
