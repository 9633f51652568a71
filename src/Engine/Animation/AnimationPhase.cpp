#include "Engine/Animation/AnimationPhase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Loop/MainLoop.h"

namespace engine {

namespace {
const char SkeletonsKey = 0, AnimatorsKey = 0, TweensKey = 0;
}

void AnimationPhase::EnsureInstalled() {
    // Registration may run before any engine exists; the first animation or tween then installs it.
    MainLoop* loop = MainLoop::Find();
    if (!loop) return;
    loop->AddLastingHook(&SkeletonsKey, LoopStage::Animation, 0, [] { SkeletonAnimation::UpdateAll(); });
    loop->AddLastingHook(&AnimatorsKey, LoopStage::Animation, 1, [] { Animator::UpdateAll(); });
    loop->AddLastingHook(&TweensKey, LoopStage::Animation, 2, [] { Tweens::Update(); });
}

} // namespace engine
