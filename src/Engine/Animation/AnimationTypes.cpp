/*
 * Registers the animation components and data asset classes under the names content uses, once per
 * process, then asks for the frame hooks.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/AnimationPhase.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace engine {

void RegisterAnimationTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonRenderer>("SkeletonRenderer");
    ComponentRegistry::Register<Animator>("Animator");
    Assets::RegisterClass<SkeletonData>("SkeletonData");
    Assets::RegisterClass<AnimatorController>("AnimatorController");
    // Does nothing while no main loop exists, and the guard above prevents a retry here;
    // Animator::OnEnable asks again.
    AnimationPhase::EnsureInstalled();
}

} // namespace engine
