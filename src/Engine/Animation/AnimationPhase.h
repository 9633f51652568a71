#pragma once

namespace engine {

// Puts the animation work into the frame's animation stage: skeletons first (their events add
// markers), then animators, then tweens and delayed calls, each on its own clock.
class AnimationPhase {
public:
    // Installs the stage hooks once; later calls do nothing.
    static void EnsureInstalled();
};

} // namespace engine
