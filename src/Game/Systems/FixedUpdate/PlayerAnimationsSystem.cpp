/*
 * Takes each player through an ordered chain of checks where the first match settles the animation
 * and ends that player's turn, so the order of the checks is their priority. Event and cooldown
 * markers come first, and the body's velocity and ground contact are read only when none of them
 * decides. The state stored in the component is the memory between steps: Set compares against it
 * to leave a running animation alone, while a direct SetAnimation starts a new entry even if the
 * state is unchanged.
 */
#include "Game/Systems/FixedUpdate/PlayerAnimationsSystem.h"

#include <cmath>

#include "Arvix/Generated/ArTags.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Mathf.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/ExplosionEffect.h"
#include "Game/Components/FinishEvent.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/JumpHelpCooldown.h"
#include "Game/Components/PlayerPush.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/UninterruptibleSkeletonAnimation.h"
#include "Game/Utils/RandomUtil.h"

namespace Game {
namespace {

using State = PlayerAnimationState;

// Only changes the state when it differs: a looping entry keeps playing across steps.
void Set(PlayerAnimationsSystem::Animations& animations, State state) {
    if (animations.State != state) PlayerAnimationsSystem::SetAnimation(animations, state);
}

// Maps speed linearly onto the walk multipliers and clamps at both ends. With velocities 1 to 5
// and multipliers 0.5 to 1.5, speed 3 gives k = 0.5 and a scale of 1.0, and speed 8 stays at 1.5.
// Equal velocity limits would divide by zero, so they yield the minimum multiplier.
float WalkTimeScale(const GameSettings& settings, float speed) {
    const float min = settings.MinVelocityWalk();
    const float max = settings.MaxVelocityWalk();
    const float k = max == min ? 0.0f : engine::Mathf::Clamp01((speed - min) / (max - min));
    return settings.MinWalkMultiplier() + k * (settings.MaxWalkMultiplier() - settings.MinWalkMultiplier());
}

} // namespace

void PlayerAnimationsSystem::SetAnimation(Animations& animations, PlayerAnimationState state) {
    // The state is recorded before anything can return early, so a state without entries still
    // counts as entered and Set does not retry it every step. Replaying the same state makes
    // PrevState equal to State.
    animations.PrevState = animations.State;
    animations.State = state;
    engine::SkeletonAnimation* skeleton = animations.SkeletonAnimation.get();
    if (!skeleton) return;

    const AnimationEntryList* entries = nullptr;
    if (animations.AnimationStates) {
        auto found = animations.AnimationStates->find(state);
        if (found != animations.AnimationStates->end() && !found->second.empty()) entries = &found->second;
    }
    if (!entries) {
        // Drawing from an empty list has no entry to play: keep the track and say so once.
        static std::set<std::pair<const void*, State>> reported;
        // The key is the address of the state table together with the state. The Idle branch of
        // Run can ask for the same empty state step after step, and this set keeps that from
        // flooding the log.
        if (reported.emplace(animations.AnimationStates.get(), state).second)
            engine::Log::Warning("Player animation state {} has no animations; the current one keeps playing",
                                 static_cast<int>(state));
        return;
    }
    const auto count = static_cast<std::int32_t>(entries->size());
    // Empty lists were turned away above, so count is at least 1 here.
    const AnimationEntry& entry = (*entries)[static_cast<std::size_t>(RandomUtil::Standard().Next(count))];
    skeleton->animationState().SetAnimation(0, entry.Name, entry.Loop);
    // Walk and Run keep the current scale. Run() sets the walk's scale right after this call and
    // again on each walking step; other states must not inherit a sped-up or slowed walk.
    if (state != State::Walk && state != State::Run) skeleton->timeScale = 1.0f;
}

void PlayerAnimationsSystem::Run() {
    ecs::World& world = *_world;
    const bool pressed = _inputService->Horizontal().IsPressed;
    for (ecs::Entity entity : _filter) {
        Animations& animations = _filter.Get<Animations>(entity);
        const State state = animations.State;

        // Death is final here: no later marker replaces it, and the branch that starts it runs
        // once.
        if (state == State::Death) continue;
        // Tested before Destroy, so a player that is destroyed while finishing shows Victory
        // instead of Death.
        if (world.Has<FinishEvent>(entity)) {
            Set(animations, State::Victory);
            continue;
        }
        if (world.Has<Destroy>(entity)) {
            // The dying character is drawn over the level.
            if (engine::Renderer* renderer = _filter.Get<SkeletonAnimationRef>(entity).MeshRenderer.get()) {
                renderer->sortingLayerName = "Default+1";
                renderer->sortingOrder = 120;
            }
            SetAnimation(animations, State::Death);
            continue;
        }
        if (world.Has<DamageEvent>(entity) || world.Has<ExplosionEffect>(entity)) {
            // Damage that lasts several steps does not restart the hit. The marker added here then
            // shields it from the jump, fall and walk checks below, but the conveyor and spring
            // checks come earlier and can still replace it.
            if (state != State::Hit) {
                world.AddIfAbsent<UninterruptibleSkeletonAnimation>(entity);
                SetAnimation(animations, State::Hit);
            }
            continue;
        }
        if (world.Has<ConveyorMode>(entity)) {
            Set(animations, State::FastRun);
            continue;
        }
        // A push with a different tag falls through to the ordinary checks.
        if (const PushCooldown* push = world.Get<PushCooldown>(entity);
            push && (push->Tag == Arvix::Generated::ArTags::Objects_x_Spring ||
                     push->Tag == Arvix::Generated::ArTags::Objects_x_Conveyor)) {
            Set(animations, State::LongJumpUp);
            continue;
        }
        if (world.Has<UninterruptibleSkeletonAnimation>(entity)) continue;
        if (world.Has<JumpCooldown>(entity)) {
            Set(animations, State::JumpUp);
            continue;
        }

        const Rigidbody2DRef* bodyRef = world.Get<Rigidbody2DRef>(entity);
        const engine::Rigidbody2D* body = bodyRef ? bodyRef->Rigidbody2D.get() : nullptr;
        const engine::Vector2 velocity = body ? body->velocity() : engine::Vector2{};
        const float angularVelocity = body ? body->angularVelocity() : 0.0f;
        // The help cooldown counts as ground, so the fall animation cannot start while it lasts,
        // even without contact below.
        const bool grounded = world.Has<BottomWideCollision>(entity) || world.Has<JumpHelpCooldown>(entity);

        if (!grounded && velocity.y < -1.0f) {
            Set(animations, State::Fall);
            continue;
        }
        // In the air without a fast enough fall, the current animation stays: at a vertical speed
        // of -0.5 a jump keeps its pose, at -1.5 the check above has already chosen Fall.
        if (!grounded) continue;

        // Held input is handled before landing, so JumpDown is reached only with no direction
        // pressed. Pressing while too slow to walk leaves the current animation in place.
        if (pressed) {
            if (world.Has<PlayerPush>(entity)) {
                Set(animations, State::Push);
            } else if (const float speed = std::abs(velocity.x); speed > _gameSettings->MinVelocityWalk()) {
                Set(animations, State::Walk);
                if (engine::SkeletonAnimation* skeleton = animations.SkeletonAnimation.get())
                    skeleton->timeScale = WalkTimeScale(*_gameSettings, speed);
            }
            continue;
        }
        if (state == State::Fall) {
            SetAnimation(animations, State::JumpDown);
            world.AddIfAbsent<UninterruptibleSkeletonAnimation>(entity);
            continue;
        }
        // The setting is in radians per second and the factor turns it into degrees: a setting of
        // 2 allows about 114.6. A player spinning faster than that with no input keeps its current
        // animation instead of going idle.
        if (std::abs(angularVelocity) <= _gameSettings->RunAngularVelocity() * 57.29578f) {
            if (state != State::Idle) {
                SetAnimation(animations, State::Idle);
            } else if (engine::SkeletonAnimation* skeleton = animations.SkeletonAnimation.get()) {
                engine::TrackEntryRef current = skeleton->animationState().GetCurrent(0);
                // When the idle entry is complete, or the track is empty, a fresh random idle
                // entry is drawn.
                if (!current || current->IsComplete()) SetAnimation(animations, State::Idle);
            }
        }
    }
}

} // namespace Game
