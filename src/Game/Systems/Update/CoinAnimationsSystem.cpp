/*
 * Rolls a coin's idle animation each time its timer reaches the interval, and touches the skeleton
 * only if the roll differs from the current state.
 */
#include "Game/Systems/Update/CoinAnimationsSystem.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Random.h"

namespace Game {

void CoinAnimationsSystem::Run() {
    const float delta = engine::Time::FrameDelta();
    for (ecs::Entity entity : _filter) {
        Coin& coin = _filter.Get<Coin>(entity);
        coin.TimerAnimation += delta;
        if (coin.TimerAnimation < coin.CheckTimerAnimation) continue;
        auto& animations = _filter.Get<AnimationsRef<CoinAnimationState>>(entity);
        // With ChanceEffect at 0.25, a roll of 0.1 gives Idle_Effect and a roll of 0.6 gives Idle.
        SetAnimation(animations, engine::Random::Next01() < coin.ChanceEffect ? CoinAnimationState::Idle_Effect
                                                                              : CoinAnimationState::Idle);
        // Set to zero, not reduced by the interval, so the overshoot is lost: a timer at 2.1 with
        // an interval of 2 waits a full 2 again.
        coin.TimerAnimation = 0.0f;
    }
}

void CoinAnimationsSystem::SetAnimation(AnimationsRef<CoinAnimationState>& animationsRef, CoinAnimationState state) {
    if (animationsRef.State == state) return;
    // Recorded before the lookups, so a state without animations still becomes the current one.
    animationsRef.State = state;
    if (!animationsRef.AnimationStates) return;
    const auto found = animationsRef.AnimationStates->find(state);
    if (found == animationsRef.AnimationStates->end() || found->second.empty()) return;
    const AnimationEntry& entry = found->second[engine::Random::Range(0, static_cast<int>(found->second.size()))];
    if (engine::SkeletonAnimation* skeleton = animationsRef.SkeletonAnimation.get())
        skeleton->animationState().SetAnimation(0, entry.Name, entry.Loop);
}

} // namespace Game
