#include "Engine/Animation/AnimationPhase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Loop/MainLoop.h"

namespace engine {

void AnimationPhase::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Kept for the whole run.
    MainLoop& loop = MainLoop::Get();
    loop.AddHook(LoopStage::Animation, 0, [] { SkeletonAnimation::UpdateAll(); }).Release();
    loop.AddHook(LoopStage::Animation, 1, [] { Animator::UpdateAll(); }).Release();
    loop.AddHook(LoopStage::Animation, 2, [] { Tweens::Update(); }).Release();
}

} // namespace engine
