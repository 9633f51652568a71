/*
 * Runs the view in headless frames and checks what it leaves in the preference store and in the
 * analytics user properties. Frames advance the counted play time, while level events, the death
 * broadcast and focus changes are sent by hand. A view reacts only once a frame has injected it,
 * so most tests begin with StartView. Stored seconds and reported minutes are checked apart, as
 * they do not always change together.
 */
#include "Arvix/Generated/ArEvents.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Views/Game/AmplitudeUserPropertyView.h"
#include "GameViewsFixture.h"

namespace {

using namespace game_views_test;
using Game::AmplitudeUserPropertyView;

class UserPropertyView : public GameViewsTest {
protected:
    // Injects the view (one frame) and returns it.
    AmplitudeUserPropertyView* StartView() {
        auto* view = AddView<AmplitudeUserPropertyView>();
        RunFrames(1);
        return view;
    }
    // Runs frames until the counted play time reaches `seconds`.
    void PlayUntil(AmplitudeUserPropertyView* view, float seconds) {
        // The guard ends the loop if the timer stalls; at 0.25 s a frame it allows 25000 s. The
        // ASSERT below then fails, but it leaves only this helper and the calling test goes on.
        for (int guard = 0; view->TimerCount() < seconds && guard < 100000; ++guard) RunFrames(1);
        ASSERT_EQ(view->TimerCount(), seconds) << "frames of 0.25 s land on every quarter second";
    }
};

TEST_F(UserPropertyView, PlayTimeIsStoredAndReportedAtEachMinuteOnly) {
    AmplitudeUserPropertyView* view = StartView();
    EXPECT_EQ(Property("sessions_count"), 1);
    // One frame short of the minute: 59.75 + 0.25 is exactly 60, so the single frame below is the
    // one that must store and report.
    PlayUntil(view, 59.75f);
    EXPECT_FALSE(engine::Prefs::HasKey("game_time"));
    EXPECT_FALSE(Property("game_time"));
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("game_time"), 60.0f);
    EXPECT_EQ(Property("game_time"), 1);
    PlayUntil(view, 100.0f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("game_time"), 60.0f) << "the next step is at 120 s";
}

TEST_F(UserPropertyView, StoredPlayTimeCarriesOverAndMinutesRoundHalfToEven) {
    struct Case {
        float stored;
        std::int64_t minutes;
    };
    // 150 / 60 is 2.5 and gives 2, while 210 / 60 is 3.5 and gives 4. Rounding halves up would
    // fail the first case and rounding them down the second. The step also counts from the stored
    // total: 90 leads to 150, not to 120.
    for (const Case c : {Case{90.0f, 2}, Case{150.0f, 4}}) { // 150 s and 210 s at the next step
        SCOPED_TRACE(c.stored);
        // GoogleTest wraps the whole test in one SetUp and TearDown, so each round renews the
        // context by hand. Tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        // Must come after SetUp, which starts from a clean store, and before StartView, where the
        // view reads the total.
        engine::Prefs::SetFloat("game_time", c.stored);
        AmplitudeUserPropertyView* view = StartView();
        PlayUntil(view, c.stored + 60.0f);
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("game_time"), c.stored + 60.0f);
        EXPECT_EQ(Property("game_time"), c.minutes);
    }
}

TEST_F(UserPropertyView, AbsenceOfFiveMinutesStartsASessionAndUnfocusedTimeIsNotPlayTime) {
    UseFrameSeconds(1.0);
    // One second on either side of the limit; with frames of 1 s the number of frames equals the
    // seconds away.
    for (int away : {299, 300}) {
        SCOPED_TRACE(away);
        TearDown();
        SetUp();
        // Needed again here because SetUp puts the frame length back to 0.25 s, at which 300
        // frames would be only 75 s.
        UseFrameSeconds(1.0);
        AmplitudeUserPropertyView* view = StartView();
        RunFrames(3);
        const float played = view->TimerCount();
        engine::MainLoop::Get().NotifyFocus(false);
        RunFrames(away);
        EXPECT_EQ(view->TimerCount(), played);
        engine::MainLoop::Get().NotifyFocus(true);
        // Read before another frame runs, so the new session has to be counted within the focus
        // notification itself.
        EXPECT_EQ(Property("sessions_count"), away >= 300 ? 2 : 1);
        RunFrames(2);
        EXPECT_GT(view->TimerCount(), played);
    }
}

TEST_F(UserPropertyView, LevelsAndDeathsReachTheProperties) {
    StartView();
    root->levels.levelCompleted.Raise(0);
    EXPECT_EQ(Property("level_max"), 2);
    EXPECT_EQ(Property("levels_played"), 1);
    // Set before the event is raised, as the view reads the index while handling it. Index 3 gives
    // 5, the same offset of two by which index 0 gave 2 above.
    root->levels.activeLevel = 3;
    root->levels.levelLoad.Raise(99);
    EXPECT_EQ(Property("level_max"), 5) << "from the active level, not the argument";
    root->events.Broadcast(Arvix::Generated::ArEvents::Game_x_Player_Death);
    root->events.Broadcast(Arvix::Generated::ArEvents::Game_x_Player_Death);
    EXPECT_EQ(Property("death_total"), 2);
}

TEST_F(UserPropertyView, DestroyedViewHearsNothingMore) {
    AmplitudeUserPropertyView* view = StartView();
    engine::Destroy(view);
    RunFrames(1);
    root->levels.levelCompleted.Raise(0);
    root->levels.levelLoad.Raise(0);
    root->events.Broadcast(Arvix::Generated::ArEvents::Game_x_Player_Death);
    // Property returns an optional, so this demands that the property was never set; a stored 0
    // would fail.
    EXPECT_FALSE(Property("levels_played"));
    EXPECT_FALSE(Property("level_max"));
    EXPECT_FALSE(Property("death_total"));
}

// Play since the last whole minute is not lost when the game quits or loses focus.
TEST_F(UserPropertyView, PlayTimeSinceTheLastMinuteIsKeptAtQuitAndFocusLoss) {
    AmplitudeUserPropertyView* view = StartView();
    // Well short of 60 s, so the minute step cannot have stored this value and only the focus loss
    // can.
    PlayUntil(view, 30.0f);
    engine::MainLoop::Get().NotifyFocus(false);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("game_time"), 30.0f);
    engine::MainLoop::Get().NotifyFocus(true);
    PlayUntil(view, 45.0f);
    engine::MainLoop::Get().Shutdown();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("game_time"), 45.0f);
    EXPECT_FALSE(Property("game_time")) << "the property still moves in whole-minute steps";
}

} // namespace

namespace {

using namespace game_views_test;

// The context root (and the services it owns) can go first, as when its scene unloads.
TEST_F(UserPropertyView, ViewOutlivingItsContextRootIsDestroyedSafely) {
    AmplitudeUserPropertyView* view = StartView();
    // The root pointer must not be used after this. The test has no expectations of its own: it
    // passes if both destructions run without a crash.
    engine::Destroy(root->gameObject());
    RunFrames(1);
    engine::Destroy(view);
    RunFrames(1);
}

// A view that was never injected has not read the stored total, so it must not write over it.
TEST_F(UserPropertyView, ViewWithoutContextLeavesTheStoredPlayTimeAlone) {
    // The context must be gone before the view is added, or the next frame would inject it.
    engine::Destroy(root->gameObject());
    RunFrames(1);
    engine::Prefs::SetFloat("game_time", 500.0f);
    engine::Log::SetStderrEnabled(false);
    AddView<AmplitudeUserPropertyView>();
    // Crosses the 60 s step, and the focus loss below tries the other moment of saving. Neither
    // may replace the 500.
    RunFrames(300); // 75 s
    engine::MainLoop::Get().NotifyFocus(false);
    engine::Log::SetStderrEnabled(true);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("game_time"), 500.0f);
    EXPECT_FALSE(Property("game_time"));
}

} // namespace
