/*
 * Spins each grounded player ball by torque while the stick is pushed. Init has to run before Run,
 * since Run uses the three services without checking them. Run first drops small stick input, then
 * needs both bottom contact tags on an entity before it reads its body, circle and transform.
 */
#include "Game/Systems/FixedUpdate/PlayerRotationPhysicsSystem.h"

#include <stdexcept>
#include <string>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Math/Mathf.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

// Fetches all three services from the container, replacing what Inject put in the input and
// settings slots; gravity has no slot and comes only from here. A missing container counts as
// every service missing, and the exception names the first.
void PlayerRotationPhysicsSystem::Init() {
    Arvix::Core::IArContainer* container = Arvix::Core::ArContextRoot::Container();
    _input = container ? container->Resolve<IInputService>() : nullptr;
    _settings = container ? container->Resolve<PlayerPhysicsSettings>() : nullptr;
    _gravity = container ? container->Resolve<IGravityService>() : nullptr;
    const char* missing = !_input      ? "IInputService"
                          : !_settings ? "PlayerPhysicsSettings"
                          : !_gravity  ? "IGravityService"
                                       : nullptr;
    if (missing) throw std::runtime_error(std::string("PlayerRotationPhysicsSystem: ") + missing + " is not bound");
}

void PlayerRotationPhysicsSystem::Run() {
    const float h = _input->Horizontal().Value;
    if (!MoveInput::HasInput(h)) return;
    ecs::World& world = *_world;
    const float hs = h * static_cast<float>(_gravity->Sign());
    const float maxVelocity = _settings->AccelerationMaxVelocity();
    for (ecs::Entity entity : _filter) {
        if (!world.Has<BottomWideCollision>(entity) || !world.Has<RaycastBottomCollision>(entity)) continue;
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        const engine::CircleCollider2D* circle = _filter.Get<CircleCollider2DRef>(entity).CircleCollider2D.get();
        const Arvix::ECS::TransformRef* transform = world.Get<Arvix::ECS::TransformRef>(entity);
        if (!body || !circle || !transform || !transform->Transform) continue;

        // The collider radius is in local units, so the transform's x scale turns it into the
        // world radius the ball rolls on.
        const float radius = circle->radius() * transform->Transform->localScale().x;
        // Rolling speed over radius gives radians per second. With a cap of 10 and a radius of 0.5
        // that is 20 rad/s, about 1146 degrees per second, and 90 % of it is about 1031.
        const float maxSpin = maxVelocity / radius * engine::Mathf::Rad2Deg * 0.9f;
        const float spin = body->angularVelocity();
        // Only spin in the pushed direction is capped; spin the other way always passes, so the
        // stick can brake at full torque.
        if ((hs > 0.0f && spin < maxSpin) || (hs < 0.0f && spin > -maxSpin))
            body->AddTorque(radius * (maxVelocity / _settings->MaxRotationDuration()) * hs * body->mass());
    }
}

} // namespace Game
