/*
 * Runs each spring through two states, idle and pressed, told apart by Activate. A trigger entry
 * stores the body in PushEntity and starts ReactionTimer; later Runs count it down, then launch
 * the body and return the spring to idle.
 */
#include "Game/Systems/FixedUpdate/SpringPhysicsSystem.h"

#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Game/Components/Player.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TagRef.h"
#include "Game/Components/TrampolineProjectile.h"
#include "Game/Components/TriggerEnter2DEvent.h"

namespace Game {
namespace {

void ResetGraphic(Spring& spring) {
    spring.Activate = false;
    if (engine::Transform* graphic = spring.GraphicTransform.get())
        graphic->SetLocalPosition(spring.DefaultGraphicPosition);
}

} // namespace

void SpringPhysicsSystem::Run() {
    ecs::World& world = *_world;
    const float dt = engine::Time::StepDuration();
    for (ecs::Entity entity : _filter) {
        Spring& spring = _filter.Get<Spring>(entity);
        if (spring.Activate) {
            // The countdown starts on the Run after the catch, so even a ReactionTime of 0
            // launches one Run later.
            spring.ReactionTimer -= dt;
            if (spring.ReactionTimer > 0.0f) {
                // This is elapsed seconds, not a share of ReactionTime: with 0.3 set and 0.1 left,
                // t is 0.2 and the graphic sits 0.4 lower. The clamp stops it 2 units down.
                const float t = engine::Mathf::Clamp(spring.ReactionTime - spring.ReactionTimer, 0.0f, 1.0f);
                if (engine::Transform* graphic = spring.GraphicTransform.get())
                    graphic->SetLocalPosition(spring.DefaultGraphicPosition + engine::Vector3(0.0f, -2.0f * t, 0.0f));
                continue;
            }
            const ecs::Entity target = spring.PushEntity;
            if (!world.IsAlive(target)) {
                // The caught body is gone: nothing to push, and the spring must be free to catch again.
                ResetGraphic(spring);
            } else {
                if (const Rigidbody2DRef* ref = world.Get<Rigidbody2DRef>(target))
                    if (engine::Rigidbody2D* body = ref->Rigidbody2D.get())
                        body->SetVelocity(spring.Direction * spring.Impulse);
                const TagRef* tag = world.Get<TagRef>(entity);
                // Replace overwrites a cooldown left by an earlier push. A spring without a tag
                // passes on a default one.
                world.Replace<PushCooldown>(target,
                                            PushCooldown{spring.PushCooldown, spring.Direction, spring.CheckGround,
                                                         tag ? tag->Tag : Arvix::Tags::ArTag()});
                // Nothing in this class turns the input back on.
                if (world.Has<Player>(target) && _inputService) _inputService->SetIsActive(false);
                if (!spring.JumpSoundEvent.IsNull())
                    if (SoundEventContainer* sounds = world.GetOrAdd<SoundEventContainer>(target))
                        sounds->SoundEvents.push_back(
                            SoundEvent{spring.JumpSoundEvent, SoundType::OneShot, false, false, {}});
                ResetGraphic(spring);
            }
        }
        // A spring that has just launched gets here as well, so it can catch a new body in the
        // same Run.
        if (spring.Activate) continue;
        const TriggerEnter2DEvent* enter = world.Get<TriggerEnter2DEvent>(entity);
        if (!enter) continue;
        for (ecs::Entity other : enter->Other) {
            if (!world.IsAlive(other) || !world.Has<TrampolineProjectile>(other)) continue;
            spring.ReactionTimer = spring.ReactionTime;
            spring.Activate = true;
            spring.PushEntity = other;
            // One body per press: others entering with it, or while the spring is pressed, are not
            // launched.
            break;
        }
    }
}

} // namespace Game
