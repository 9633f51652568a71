#include <chrono>
#include <memory>
#include <string>

#include "Engine/Animation/Ease.h"
#include "Game/Components/SlowMotionCooldown.h"
#include "Game/Systems/Update/SlowMotionCooldownSystem.h"
#include "SystemFixture.h"

namespace {

using engine::Ease;
using engine::Time;
using system_test::SystemTest;

// Frames of 1/16 s: every elapsed time below is an exact binary fraction, so phase boundaries
// are met exactly.
constexpr auto Frame = std::chrono::microseconds(62'500);
constexpr float Base = 0.02f;

// Target scale 0.2 and step multiplier 0.2: half-way through an ease the scale is 0.6 and the
// step 0.012 s, at the slow end 0.2 and 0.004 s.
Game::SlowMotionCooldown Slow(float inTime, float slowTime, float outTime, Ease inEase = Ease::Linear,
                              Ease outEase = Ease::Linear) {
    return Game::SlowMotionCooldown{0.2f, inTime, slowTime, outTime, inEase, outEase, 0.2f, 0.0f};
}

class SlowMotion : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        engine::Clock::UseVirtual(Frame);
        AddFrame<Game::SlowMotionCooldownSystem>();
        Start();
    }
    ecs::Entity Begin(const Game::SlowMotionCooldown& slow) {
        const ecs::Entity e = World().NewEntity();
        World().Replace<Game::SlowMotionCooldown>(e, slow);
        return e;
    }

    struct Expect {
        float scale;
        float step;
        bool running;
    };
    // Runs one frame per row and checks the scale, the step and whether the slow motion runs.
    void Frames(ecs::Entity e, std::initializer_list<Expect> rows) {
        int frame = 0;
        for (const Expect& row : rows) {
            RunFrames(1);
            ++frame;
            const std::string where = "frame " + std::to_string(frame);
            EXPECT_NEAR(Time::Scale(), row.scale, 1e-6f) << where;
            EXPECT_NEAR(Time::StepDuration(), row.step, 1e-7f) << where;
            EXPECT_EQ(World().Has<Game::SlowMotionCooldown>(e), row.running) << where;
        }
    }
};

TEST_F(SlowMotion, EasesInHoldsEasesOutAndEndsWithTheStepRestored) {
    const ecs::Entity e = Begin(Slow(0.125f, 0.125f, 0.125f));
    Frames(e, {
                  {0.6f, 0.012f, true}, // e 1/16: ease-in at p 0.5
                  {0.6f, 0.012f, true}, // e 2/16: slow phase keeps the last ease-in values
                  {0.6f, 0.012f, true}, // e 3/16
                  {0.2f, 0.004f, true}, // e 4/16: ease-out at q 0
                  {0.6f, 0.012f, true}, // e 5/16: ease-out at q 0.5
                  {1.0f, Base, false},  // e 6/16: the end, the step back at its base
                  {1.0f, Base, false},
              });
}

TEST_F(SlowMotion, TheEaseTypesShapeBothPhases) {
    // InQuad at half time is 0.25; OutQuad at half time 0.75.
    const ecs::Entity e = Begin(Slow(0.125f, 0.0f, 0.125f, Ease::InQuad, Ease::OutQuad));
    Frames(e, {
                  {0.8f, 0.016f, true},
                  {0.2f, 0.004f, true},
                  {0.8f, 0.016f, true},
                  {1.0f, Base, false},
              });
}

TEST_F(SlowMotion, WithoutEaseInTheSlowPhaseRunsAtNormalSpeedAndTheEaseOutStartsAtTheTarget) {
    const ecs::Entity e = Begin(Slow(0.0f, 0.125f, 0.125f));
    Frames(e, {
                  {1.0f, Base, true},
                  {0.2f, 0.004f, true},
                  {0.6f, 0.012f, true},
                  {1.0f, Base, false},
              });
}

TEST_F(SlowMotion, APauseFreezesItsProgressAndItResumesWhereItWas) {
    const ecs::Entity e = Begin(Slow(0.25f, 0.25f, 0.25f));
    RunFrames(1);
    EXPECT_NEAR(Time::Scale(), 0.8f, 1e-6f);
    root->time.SetPause(true);
    RunFrames(3);
    EXPECT_FLOAT_EQ(World().Get<Game::SlowMotionCooldown>(e)->ElapsedTime, 0.0625f);
    EXPECT_EQ(Time::Scale(), 0.0f) << "the pause holds the time still";
    EXPECT_NEAR(Time::StepDuration(), 0.016f, 1e-7f);
    root->time.SetPause(false);
    EXPECT_NEAR(Time::Scale(), 0.8f, 1e-6f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(World().Get<Game::SlowMotionCooldown>(e)->ElapsedTime, 0.125f);
    EXPECT_NEAR(Time::Scale(), 0.6f, 1e-6f);
}

TEST_F(SlowMotion, ElapsedTimeIsRealTimeNotTheSlowedTime) {
    const ecs::Entity e = Begin(Slow(0.125f, 1.0f, 0.125f));
    RunFrames(4);
    EXPECT_FLOAT_EQ(World().Get<Game::SlowMotionCooldown>(e)->ElapsedTime, 0.25f);
}

TEST_F(SlowMotion, OneEndingDoesNotGiveTheStepBackUnderAnotherStillSlow) {
    const ecs::Entity shortOne = Begin(Slow(0.125f, 0.0f, 0.0f));
    const ecs::Entity longOne = Begin(Slow(0.125f, 1.0f, 0.125f));
    RunFrames(2); // the short one ends in the second frame, the long one holds its slow phase
    EXPECT_FALSE(World().Has<Game::SlowMotionCooldown>(shortOne));
    ASSERT_TRUE(World().Has<Game::SlowMotionCooldown>(longOne));
    EXPECT_NEAR(Time::StepDuration(), 0.012f, 1e-7f);
    RunFrames(1);
    EXPECT_NEAR(Time::StepDuration(), 0.012f, 1e-7f);
}

TEST_F(SlowMotion, AVanishedSlowMotionGivesTheStepAndScaleBack) {
    const ecs::Entity e = Begin(Slow(0.125f, 1.0f, 0.125f));
    RunFrames(1);
    ASSERT_NEAR(Time::StepDuration(), 0.012f, 1e-7f);
    World().DelEntity(e); // the world cleared on a reload
    RunFrames(1);
    EXPECT_EQ(Time::StepDuration(), Base);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SlowMotion, TearingTheListDownRestoresTheStepSoANewListKeepsTheRealBase) {
    Begin(Slow(0.125f, 1.0f, 0.125f));
    RunFrames(1);
    ASSERT_NEAR(Time::StepDuration(), 0.012f, 1e-7f);
    frame->Destroy();
    EXPECT_EQ(Time::StepDuration(), Base);

    // A list rebuilt afterwards reads the real base at its init.
    frame = std::make_unique<ecs::Systems>(World());
    frame->Add(std::make_unique<Game::SlowMotionCooldownSystem>());
    frame->Inject(root->time);
    frame->ProcessInjects();
    frame->Init();
    const ecs::Entity again = Begin(Slow(0.125f, 1.0f, 0.125f));
    frame->Run();
    EXPECT_NEAR(Time::StepDuration(), 0.012f, 1e-7f);
    EXPECT_TRUE(World().Has<Game::SlowMotionCooldown>(again));
}

TEST_F(SlowMotion, WithoutASlowMotionTheScaleIsForcedBackToOne) {
    root->time.SetScale(0.3f);
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Time::StepDuration(), Base);
}

} // namespace
