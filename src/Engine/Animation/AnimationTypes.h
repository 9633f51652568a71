#pragma once

namespace engine {

// Makes the animation components loadable from scene files ("SkeletonAnimation", "SkeletonRenderer", "Animator") and
// their definitions loadable as data assets ("SkeletonData", "AnimatorController"), and puts the
// animation phase into the frame. Safe to call more than once.
void RegisterAnimationTypes();

} // namespace engine
