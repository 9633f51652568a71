/*
 * Plays a clip on a skeleton and decides when the task ends. OnInit finds the skeleton, OnExecute
 * starts the clip and works out the exit time, and OnUpdate compares the track's time with it.
 */
#include "Game/NodeCanvas/PlayAnimationSpineActionTask.h"

#include "Engine/Objects/GameObject.h"

namespace Game {

std::optional<std::string> PlayAnimationSpineActionTask::OnInit() {
    if (auto error = ArActionTaskOf::OnInit()) return error;
    // A skeleton set on the task wins; the agent's children are searched only without one.
    if (!skeletonAnimation)
        if (engine::Transform* agentTransform = agent())
            skeletonAnimation = agentTransform->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) return std::string("finds no skeleton animation on its agent");
    spineAnimationState = &skeleton->animationState();
    return std::nullopt;
}

void PlayAnimationSpineActionTask::OnExecute() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) {
        End(false);
        return;
    }
    spineAnimationState = &skeleton->animationState();
    trackEntry = blendType == BlendType::Add ? spineAnimationState->AddAnimation(layer, animationClip, loop, 0.0f)
                                             : spineAnimationState->SetAnimation(layer, animationClip, loop);
    if (!trackEntry) {
        End(false);
        return;
    }
    trackEntry->TimeScale = timeScale;
    // A track with no earlier animation to mix from has no previous entry to adjust.
    if (const engine::TrackEntryRef& previous = trackEntry->MixingFrom())
        previous->EventThreshold = lastTrackEventThreshold;
    // A clip of 2 seconds with exitTime 0.85 ends the task at track time 1.7.
    desiredExitTime = trackEntry->Animation().Duration * exitTime;
}

void PlayAnimationSpineActionTask::OnUpdate() { EndWhenDone(); }

void PlayAnimationSpineActionTask::EndWhenDone() {
    // Without waiting, the task succeeds on its first update, not in OnExecute.
    if (!waitForFinish) {
        End(true);
        return;
    }
    if (!loop && trackEntry && trackEntry->TrackTime() >= desiredExitTime) End(true);
}

} // namespace Game
