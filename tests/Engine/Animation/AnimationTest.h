#pragma once

#include "Support/EngineTest.h"

#include <chrono>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Random.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"

namespace animation_test {

// A clean engine whose content folder is the animation test data, with no tweens, safe mode on
// and the random source seeded.
class AnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterAnimationTypes();
        engine::AssetIndex::SetContentRoot(GAME_TEST_DATA_DIR "/Animation");
        engine::Tweens::SetSafeMode(true);
        engine::Random::Seed(0);
    }

    static void RunFrame() { RunFrames(1); }

    // One frame of the virtual clock, as the loop measures it.
    static float Frame() { return std::chrono::duration<float>(std::chrono::nanoseconds(16'666'667)).count(); }
};

} // namespace animation_test
