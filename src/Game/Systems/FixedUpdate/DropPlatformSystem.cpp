/*
 * Runs each platform through waiting, shaking, falling, hidden and back. ActivateDrop marks the
 * shaking and falling phases, Timer measures the delay before the fall, and a ResetTimer above 0
 * means that a comeback is pending. The comeback is counted down ahead of the drop logic and
 * independently of it, so it can come due while the platform is still falling.
 */
#include "Game/Systems/FixedUpdate/DropPlatformSystem.h"

#include <limits>

#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/IsVisible.h"
#include "Game/Components/Player.h"

namespace Game {

namespace {

// Counts down to a comeback on the very next step.
constexpr float kNextStep = std::numeric_limits<float>::min();

// Since 0 stands for no comeback pending, a TimeToReset of 0 or less is replaced by the smallest
// positive normal float, which the next step's countdown takes below zero.
float ComebackIn(const DropPlatform& platform) {
    return platform.TimeToReset > 0.0f ? platform.TimeToReset : kNextStep;
}

} // namespace

void DropPlatformSystem::Run() {
    const float dt = engine::Time::StepDuration();
    for (ecs::Entity entity : _filter) {
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        DropPlatform& platform = _filter.Get<DropPlatform>(entity);
        const auto* objectRef = _world->Get<Arvix::ECS::GameObjectRef>(entity);
        engine::GameObject* object = objectRef ? objectRef->GameObject.get() : nullptr;

        if (platform.ResetTimer > 0.0f) {
            platform.ResetTimer -= dt;
            if (platform.ResetTimer <= 0.0f) {
                // The platform is put back at its start before it is switched on, so it does not
                // reappear where it was hidden.
                if (const auto* transform = _world->Get<Arvix::ECS::TransformRef>(entity);
                    transform && transform->Transform)
                    transform->Transform->SetPosition(transform->InitialPosition);
                if (object) object->SetActive(true);
            }
        }

        if (platform.ActivateDrop) {
            platform.Timer += dt;
            // Timer is not cleared until the platform is hidden, so once the delay is over each
            // later step passes this test and goes on to the visibility check.
            if (platform.Timer < platform.TimeToDrop) continue;
            if (_world->Has<IsVisible>(entity)) {
                // The switch to Dynamic happens once. Without this test ResetTimer would be set
                // anew in each step of the fall and would not run out in view.
                if (body->bodyType() == engine::RigidbodyType2D::Kinematic) {
                    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
                    platform.ResetTimer = ComebackIn(platform);
                }
                continue;
            }
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            // A kinematic body keeps its velocity: the fall would carry on.
            body->SetVelocity(engine::Vector2());
            body->SetAngularVelocity(0.0f);
            platform.Timer = 0.0f;
            platform.ActivateDrop = false;
            // The shake loops without end, so it has to be killed here; it may stop at any offset,
            // which is why the graphics are then put back to zero.
            platform.DropTweener.Kill(false);
            platform.DropTweener = engine::TweenHandle();
            if (platform.GraphicContainerTransform)
                platform.GraphicContainerTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
            // Hidden without a comeback pending (its time came out of view, or the comeback already
            // happened while it fell in view), it would never return.
            if (!(platform.ResetTimer > 0.0f)) platform.ResetTimer = ComebackIn(platform);
            if (object) object->SetActive(false);
            continue;
        }

        // Reached only while no drop is under way, so a second landing cannot start another shake.
        const CollisionEnter2DEvent* enter = _world->Get<CollisionEnter2DEvent>(entity);
        if (!enter) continue;
        std::size_t index = 0;
        for (const ecs::Entity& other : enter->Other) {
            const std::size_t at = index++;
            if (at >= enter->Collision2Ds.size()) break;
            // A contact a one-way surface disabled (the player passing up through it) does not count.
            if (!_world->IsAlive(other) || !_world->Has<Player>(other) || !enter->Collision2Ds[at].enabled) continue;
            platform.ActivateDrop = true;
            if (platform.GraphicContainerTransform)
                platform.DropTweener =
                    engine::Tweens::LocalShakePosition(platform.GraphicContainerTransform.get(), 0.1f,
                                                       engine::Vector3(0.2f, 0.0f, 0.0f), 6, 6.0f, false, true, true)
                        .Loops(-1);
            // One landing player is enough; going on could start a second tween over the first.
            break;
        }
    }
}

} // namespace Game
