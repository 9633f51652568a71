#include <gtest/gtest.h>

#include <limits>

#include "Arvix/Core/ArContainer.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics2D.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/TimeService.h"
#include "ServicesTest.h"

namespace {

using engine::Physics2D;
using engine::Time;
using engine::Vector2;
using Game::GravityService;
using Game::TimeService;

class GravityAndTimeTest : public services_tests::ServicesTest {};

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

TEST_F(GravityAndTimeTest, GravityAnswersFollowTheVerticalComponent) {
    struct Case {
        Vector2 gravity;
        Vector2 direction;
        Vector2 right;
        int sign;
        float magnitude;
    };
    const Case cases[] = {
        {{0.0f, -9.81f}, {0.0f, -1.0f}, {1.0f, 0.0f}, -1, 9.81f},
        {{0.0f, 9.81f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, 1, 9.81f},
        {{0.0f, 0.0f}, {0.0f, -1.0f}, {1.0f, 0.0f}, -1, 0.0f},
        {{3.0f, 0.0f}, {0.0f, -1.0f}, {1.0f, 0.0f}, -1, 3.0f},
        {{3.0f, 4.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, 1, 5.0f},
    };
    GravityService gravity;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gravity (" << c.gravity.x << ", " << c.gravity.y << ")");
        Physics2D::SetGravity(c.gravity);
        ExpectVector(gravity.Vector(), c.gravity);
        ExpectVector(gravity.Direction(), c.direction);
        ExpectVector(gravity.DirectionRight(), c.right);
        EXPECT_EQ(gravity.Sign(), c.sign);
        EXPECT_FLOAT_EQ(gravity.Magnitude(), c.magnitude);
    }
}

TEST_F(GravityAndTimeTest, WritingTheSignNegatesTheWholeVectorOnlyWhenItChanges) {
    GravityService gravity;
    Physics2D::SetGravity({0.0f, -9.81f});
    gravity.SetSign(-1.0f);
    ExpectVector(Physics2D::gravity(), {0.0f, -9.81f});
    gravity.SetSign(1.0f);
    ExpectVector(Physics2D::gravity(), {0.0f, 9.81f});
    gravity.SetSign(0.0f);
    ExpectVector(Physics2D::gravity(), {0.0f, -9.81f});
    gravity.SetSign(0.5f);
    gravity.SetSign(-7.0f);
    ExpectVector(Physics2D::gravity(), {0.0f, -9.81f});

    Physics2D::SetGravity({2.0f, -9.81f});
    gravity.SetSign(1.0f);
    ExpectVector(Physics2D::gravity(), {-2.0f, 9.81f});
}

TEST_F(GravityAndTimeTest, PauseStopsGameTimeAndResumesAtTheRememberedScale) {
    TimeService time;
    time.Init();
    time.SetScale(0.5f);
    time.SetPause(true);
    EXPECT_TRUE(time.Pause());
    EXPECT_EQ(time.Scale(), 0.0f);

    const double before = Time::Now();
    RunFrames(30);
    EXPECT_EQ(Time::Now(), before) << "no game time passes during a pause";

    time.SetPause(false);
    EXPECT_FALSE(time.Pause());
    EXPECT_EQ(time.Scale(), 0.5f);
}

TEST_F(GravityAndTimeTest, ScaleRequestedDuringAPauseTakesEffectWhenItEnds) {
    TimeService time;
    time.Init();
    time.SetPause(true);
    time.SetScale(0.3f);
    EXPECT_EQ(time.Scale(), 0.0f);
    time.SetPause(false);
    EXPECT_EQ(time.Scale(), 0.3f);
}

TEST_F(GravityAndTimeTest, UnpairedPauseCallsNeverLeaveTimeStopped) {
    TimeService time;
    time.Init();
    time.SetScale(0.7f);
    time.SetPause(false); // no pause in force
    EXPECT_EQ(time.Scale(), 0.7f);

    time.SetPause(true);
    time.SetPause(true); // must not remember the frozen scale
    time.SetPause(false);
    EXPECT_EQ(time.Scale(), 0.7f);
}

TEST_F(GravityAndTimeTest, WritingThePauseFlagLeavesTheScaleAlone) {
    TimeService time;
    time.Init();
    time.SetScale(0.5f);
    time.Pause(true);
    EXPECT_TRUE(time.Pause());
    EXPECT_EQ(time.Scale(), 0.5f);
    time.SetScale(0.8f);
    EXPECT_EQ(time.Scale(), 0.5f) << "while the flag is set a request is only remembered";
    time.Pause(false);
    EXPECT_EQ(time.Scale(), 0.5f);
}

TEST_F(GravityAndTimeTest, InvalidScalesAreIgnoredPausedOrNot) {
    TimeService time;
    time.Init();
    engine::LogCapture log;
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        time.SetScale(bad);
        EXPECT_EQ(time.Scale(), 1.0f);
    }
    time.SetPause(true);
    time.SetScale(-2.0f);
    time.SetPause(false);
    EXPECT_EQ(time.Scale(), 1.0f) << "a bad request during a pause must not be restored later";
    EXPECT_TRUE(log.Contains("time scale", engine::LogLevel::Warning));
}

TEST_F(GravityAndTimeTest, ContainerInjectionRunsInitAndResolvesByInterface) {
    Time::SetScale(0.25f);
    TimeService time;
    GravityService gravity;
    Arvix::Core::ArContainer container;
    container.Bind<Game::ITimeService>(&time);
    container.Bind<Game::IGravityService>(&gravity);
    container.Inject();
    EXPECT_EQ(Time::Scale(), 1.0f) << "Init sets the time scale to 1";
    EXPECT_EQ(container.Resolve<Game::ITimeService>(), &time);
    EXPECT_EQ(container.Resolve<Game::IGravityService>(), &gravity);
}

} // namespace
