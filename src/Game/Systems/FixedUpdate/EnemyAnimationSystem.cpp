/*
 * Picks one animation state per enemy and step from the components it carries, and plays it on the
 * skeleton's track 0. Choose goes down a fixed order of priority and returns at the first match:
 * death, shock, push or jump, fall, then the enemy's own state. The State kept in AnimationsRef is
 * both the memory of what is shown and the guard against restarting it. Show goes through that
 * guard, while SetAnimation plays without it.
 */
#include "Game/Systems/FixedUpdate/EnemyAnimationSystem.h"

#include "Arvix/Generated/ArTags.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Math/Random.h"
#include "Game/Components/AttackDelay.h"
#include "Game/Components/CanMove.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/EnemyActivateVisionTimer.h"
#include "Game/Components/EnemyFall.h"
#include "Game/Components/EnemyIdleCooldown.h"
#include "Game/Components/EnemyShockCooldown.h"
#include "Game/Components/ExplosionEffect.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/StartAttack.h"
#include "Game/Components/WaypointCooldown.h"

namespace Game {

namespace {

using State = EnemyAnimationState;

// One entry of the state's list, drawn uniformly; null when the map or the list is empty.
const AnimationEntry* Pick(const std::shared_ptr<const AnimationStateMap<State>>& map, State state) {
    if (!map) return nullptr;
    const auto found = map->find(state);
    if (found == map->end() || found->second.empty()) return nullptr;
    const AnimationEntryList& entries = found->second;
    // The cast selects the whole-number Range; its upper bound is left out, so the index stays
    // inside the list.
    return &entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
}

void Show(AnimationsRef<State>& animations, State state) {
    // Choose asks for the same state step after step; without this test the animation would start
    // over each time and never get past its first frames.
    if (animations.State != state) EnemyAnimationSystem::SetAnimation(animations, state);
}

} // namespace

void EnemyAnimationSystem::SetAnimation(AnimationsRef<State>& animations, State state) {
    // A state with no entry in the map changes nothing, not even the remembered State.
    if (!animations.AnimationStates || !animations.AnimationStates->contains(state)) return;
    const State previous = animations.State;
    // The state is recorded before the skeleton is looked up, so it stays current even when there
    // is nothing to play it on.
    animations.State = state;
    engine::SkeletonAnimation* skeleton = animations.SkeletonAnimation.get();
    if (!skeleton) return;
    engine::AnimationState& tracks = skeleton->animationState();

    // Up to three animations follow one another: the way out of the old state, the way into the
    // new one, and its body. The first one found replaces the track and the others are queued
    // behind it. With no way out and no way in, the body itself replaces the track.
    bool playing = false;
    if (const AnimationEntry* out = Pick(animations.OutAnimationStates, previous)) {
        tracks.SetAnimation(0, out->Name, out->Loop);
        playing = true;
    }
    if (const AnimationEntry* in = Pick(animations.InAnimationStates, state)) {
        if (playing) tracks.AddAnimation(0, in->Name, in->Loop, 0.0f);
        else tracks.SetAnimation(0, in->Name, in->Loop);
        playing = true;
    }
    // An empty list leaves the track as it is.
    if (const AnimationEntry* body = Pick(animations.AnimationStates, state)) {
        if (playing) tracks.AddAnimation(0, body->Name, body->Loop, 0.0f);
        else tracks.SetAnimation(0, body->Name, body->Loop);
    }
}

void EnemyAnimationSystem::Run() {
    for (ecs::Entity entity : _filter)
        if (auto* animations = _world->Get<AnimationsRef<State>>(entity)) Choose(entity, *animations);
}

void EnemyAnimationSystem::Choose(ecs::Entity entity, AnimationsRef<State>& animations) {
    // Death is final: nothing shown later may replace it.
    if (animations.State == State::Death) return;
    if (_world->Has<ExplosionEffect>(entity)) return;
    if (const Destroy* destroy = _world->Get<Destroy>(entity)) {
        if (destroy->DamageTag == Arvix::Generated::ArTags::Objects_x_Abyss) {
            SetAnimation(animations, State::Fall);
            // The fall is the last animation it shows.
            animations.State = State::Death;
        } else {
            SetAnimation(animations, State::Death);
        }
        return;
    }
    if (const auto* shock = _world->Get<EnemyShockCooldown>(entity)) {
        Show(animations, shock->ShockState == EnemyShockState::Push ? State::Shock : State::Jump);
        return;
    }
    if (_world->Has<PushCooldown>(entity) || _world->Has<JumpCooldown>(entity)) {
        Show(animations, State::Jump);
        return;
    }
    const bool liquid = _world->Has<Liquid>(entity);
    // An enemy in liquid does not fall; its own state below decides, mostly for Swim.
    if (_world->Has<EnemyFall>(entity) && !liquid) {
        Show(animations, State::Fall);
        return;
    }
    switch (_filter.Get<Enemy>(entity).State) {
        case EnemyState::PlayerLost:
            Show(animations, liquid ? State::Swim : State::LostTarget);
            return;
        case EnemyState::PlayerVisible:
            // The order matters: an attack wins over swimming, and swimming over standing idle.
            if (_world->Has<StartAttack>(entity)) Show(animations, State::Attack);
            else if (liquid) Show(animations, State::Swim);
            else if (_world->Has<EnemyIdleCooldown>(entity) || _world->Has<AttackDelay>(entity))
                Show(animations, State::Idle);
            else if (animations.State == State::Run || animations.State == State::Attack) return;
            else if (_world->Has<WaypointCooldown>(entity)) SetAnimation(animations, State::Run);
            return;
        case EnemyState::Default:
            if (liquid) {
                Show(animations, State::Swim);
                return;
            }
            if (_world->Has<EnemyActivateVisionTimer>(entity)) {
                Show(animations, State::Reaction);
                return;
            }
            if (_world->Has<WaypointCooldown>(entity) && !_world->Has<EnemyIdleCooldown>(entity))
                Show(animations, State::Walk);
            // An enemy that can move and has no pause keeps what it is showing, whether or not
            // Walk was chosen just above.
            if (_world->Has<CanMove>(entity) && !_world->Has<EnemyIdleCooldown>(entity)) return;
            // A standing enemy without a pause gets one of zero length, shown as Idle; the idle
            // countdown takes it away again.
            Show(animations, _world->GetOrAdd<EnemyIdleCooldown>(entity)->State);
            return;
    }
}

} // namespace Game
