/*
 * Plays levels through the real levels service and compares the ordered trace of events,
 * analytics, ads and screens with exact lists. One fixture uses the content's own database with
 * level 1 active; the other builds two levels whose scenes and replay counts differ. A test asks
 * for a transition, lets frames run with Settle, then looks at the trace, the open scenes and the
 * models. The trace keeps growing, so a test clears it wherever it wants to compare one step
 * alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Scenes/SceneManager.h"
#include "LevelsFixture.h"

namespace {

using engine::Prefs;
using Game::LevelsService;
using levels_tests::kLevelScenes;
using levels_tests::LevelsTest;
using Strings = std::vector<std::string>;

class LevelsLifecycleTest : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        Start(ContentDatabase());
        // The content's first level, past the tutorial at index 0.
        ASSERT_GE(levels->LevelsCount(), 2);
        levels->SetLevelState(1, Game::LevelState::Unlocked);
        levels->SetActiveLevel(1);
        // Kept in a list of their own because Start clears the other one; "show" and "close" are
        // still traced after a test starts the services anew.
        screens.push_back(
            ui.OnShowScreen().Subscribe([this](const Arvix::Types::ArScreen&) { trace.push_back("show"); }));
        screens.push_back(
            ui.OnCloseScreen().Subscribe([this](const Arvix::Types::ArScreen&) { trace.push_back("close"); }));
    }
    // Loads the level and clears what the load wrote.
    void LoadNow() {
        levels->LoadLevel();
        Settle();
        ASSERT_EQ(OpenLevelScenes(), 1);
        trace.clear();
    }
    // One line per call: name, target, then the arguments if there are any. A call without
    // arguments ends at the target with no trailing space, as in "Start event:/Music/Level".
    std::vector<std::string> AudioCalls() const {
        std::vector<std::string> calls;
        for (const auto& call : engine::AudioSystem::Journal())
            calls.push_back(call.call + " " + call.target + (call.arguments.empty() ? "" : " " + call.arguments));
        return calls;
    }
    std::vector<engine::Subscription> screens;
};

TEST_F(LevelsLifecycleTest, ThreeSubLevelsPlayThroughWithEventsAnalyticsAndInterstitials) {
    bool done = false;
    // Drops whatever set-up may have put in the journal, so the list checked below belongs to this
    // load.
    engine::AudioSystem::ClearJournal();
    levels->LoadLevel([&] {
        done = true;
        trace.push_back("done");
    });
    EXPECT_TRUE(trace.empty()); // nothing happens inside the call
    Settle();
    EXPECT_TRUE(done);
    EXPECT_TRUE(worldModel.CanSpawnPlayer);
    EXPECT_EQ(OpenCopies(kLevelScenes[0]), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().assetId(), kLevelScenes[0]);
    // The callback runs after both load events but before the analytics start event. A first load
    // shows no interstitial.
    EXPECT_EQ(trace, (Strings{"LevelLoad 1", "SubLevelLoad 0", "done", "level_start sub=0"}));
    EXPECT_EQ(AudioCalls(), (Strings{"CreateInstance event:/Music/Level",
                                     "SetParameterLabel event:/Music/Level location=Forest", "Start event:/Music/Level",
                                     "CreateInstance event:/Ambience/Level", "Start event:/Ambience/Level"}));

    // Two rounds go from sub-level 0 to 1 and from 1 to 2. The third finish ends the level and has
    // a different trace, so it is checked on its own.
    for (int sub = 0; sub < 2; ++sub) {
        trace.clear();
        // Lowered by hand so that the check after the finish proves that the transition raised it
        // again.
        worldModel.CanSpawnPlayer = false;
        levels->Finish();
        Settle();
        const std::string next = std::to_string(sub + 1);
        // For sub 0 this reads: close, SubLevelUnload 0, level_finish sub=0, SubLevelLoad 1,
        // level_start sub=1, interstitial, show. The old sub-level is reported finished before the
        // next one loads, and the ad comes before the screen is shown.
        EXPECT_EQ(trace,
                  (Strings{"close", "SubLevelUnload " + std::to_string(sub), "level_finish sub=" + std::to_string(sub),
                           "SubLevelLoad " + next, "level_start sub=" + next, "interstitial", "show"}));
        EXPECT_EQ(levels->ActiveSubLevelIndex(), sub + 1);
        EXPECT_TRUE(worldModel.CanSpawnPlayer);
        EXPECT_EQ(OpenLevelScenes(), 1);
        EXPECT_EQ(OpenCopies(kLevelScenes[static_cast<std::size_t>(sub + 1)]), 1);
        EXPECT_TRUE(levels->GetSubLevelModel(1, sub)->Completed);
    }
    // Unfinished levels are not saved sub-level by sub-level.
    EXPECT_EQ(Prefs::GetString(LevelsService::ModelsKey).find("\"Completed\":true"), std::string::npos);

    trace.clear();
    engine::AudioSystem::ClearJournal();
    levels->Finish();
    Settle();
    // LevelCompleted takes the place of the next sub-level's load and start lines; the ad and the
    // screen still follow.
    EXPECT_EQ(trace,
              (Strings{"close", "SubLevelUnload 2", "level_finish sub=2", "LevelCompleted 1", "interstitial", "show"}));
    // The index returns to 0 although no scene is open any more, which is why the unload at the
    // end of this test reports sub-level 0.
    EXPECT_EQ(levels->ActiveSubLevelIndex(), 0);
    EXPECT_EQ(OpenLevelScenes(), 0);
    EXPECT_TRUE(levels->GetLevelModel(1)->Completed);
    // Ambience was started last and is stopped first. Both sounds are told to fade out before
    // either is released.
    EXPECT_EQ(AudioCalls(), (Strings{"Stop event:/Ambience/Level mode=FadeOut", "Stop event:/Music/Level mode=FadeOut",
                                     "Release event:/Ambience/Level", "Release event:/Music/Level"}));
    // Saved before the replay was counted: the store is one behind until the next save.
    EXPECT_EQ(levels->GetLevelModel(1)->Replays, 1);
    const std::string saved = Prefs::GetString(LevelsService::ModelsKey);
    EXPECT_NE(saved.find(R"("Replays":0)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("Completed":true}])"), std::string::npos) << saved;
    EXPECT_TRUE(levels->LevelCompletions().at(1).Completed);

    // A second finish with nothing in play would count the level again.
    trace.clear();
    levels->Finish();
    Settle();
    // With no sub-level in play the call leaves no trace at all, not even "close", and the replay
    // count stays at 1.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(levels->GetLevelModel(1)->Replays, 1);

    // Leaving after the last finish unloads a scene that is already gone, and still completes.
    bool unloaded = false;
    levels->UnloadLevel([&] { unloaded = true; });
    Settle();
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(trace, (Strings{"SubLevelUnload 0", "LevelUnload 1"}));
}

TEST_F(LevelsLifecycleTest, RestartsReloadScenesAndRestoreApplesWithoutAdsOnTheLevelRestart) {
    LoadNow();
    // Moves on to sub-level 1, so the apple checks below cannot pass by looking at the default
    // index 0.
    levels->Finish();
    Settle();
    levels->ApplePickup(engine::Vector3{1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(levels->GetSubLevelModel(1, 1)->HasApple);

    // The apple of sub-level 1 is lost with a sub-level restart...
    trace.clear();
    bool done = false;
    levels->RestartSubLevel([&] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    EXPECT_FALSE(levels->GetSubLevelModel(1, 1)->HasApple);
    // A sub-level restart reloads the same index and shows an ad, but sends no analytics and
    // leaves the screens alone.
    EXPECT_EQ(trace, (Strings{"SubLevelUnload 1", "SubLevelLoad 1", "interstitial"}));
    EXPECT_EQ(OpenCopies(kLevelScenes[1]), 1);
    EXPECT_EQ(OpenLevelScenes(), 1);

    // ...and with a level restart, which reads the saved document again.
    levels->ApplePickup(engine::Vector3{});
    trace.clear();
    done = false;
    levels->RestartLevel([&] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    // A level restart goes back to sub-level 0 and wraps the reload in close and show. It raises
    // LevelRestart where a first load raises LevelLoad, and no level_start is sent.
    EXPECT_EQ(trace, (Strings{"close", "SubLevelUnload 1", "LevelRestart 1", "SubLevelLoad 0", "show"}));
    EXPECT_EQ(levels->ActiveSubLevelIndex(), 0);
    // The apple of sub-level 1 and the completion of sub-level 0 existed only in memory, since
    // progress inside an unfinished level is not saved. Reading the document again drops both.
    EXPECT_FALSE(levels->GetSubLevelModel(1, 1)->HasApple);
    EXPECT_FALSE(levels->GetSubLevelModel(1, 0)->Completed);
    EXPECT_EQ(OpenCopies(kLevelScenes[0]), 1);
    EXPECT_EQ(OpenLevelScenes(), 1);

    trace.clear();
    done = false;
    levels->UnloadLevel([&] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(trace, (Strings{"SubLevelUnload 0", "LevelUnload 1"}));
    EXPECT_EQ(OpenLevelScenes(), 0);

    // Nothing loaded: only the apple flag is cleared, and no callback comes.
    levels->ApplePickup(engine::Vector3{});
    trace.clear();
    done = false;
    levels->RestartSubLevel([&] { done = true; });
    Settle();
    EXPECT_FALSE(done);
    EXPECT_TRUE(trace.empty());
    // Sub-level 0 has been the active one since the level restart, so this is the flag the call
    // has to clear.
    EXPECT_FALSE(levels->GetSubLevelModel(1, 0)->HasApple);
}

TEST_F(LevelsLifecycleTest, ApplePickupSendsTheStarEventAndRaisesWithThePosition) {
    LoadNow();
    engine::Vector3 at{};
    // The subscription is held in a local so that it lasts through the pickup. It is declared
    // after the vector its handler writes to, and so it ends first.
    auto onApple = levels->OnApplePickup().Subscribe([&](engine::Vector3 position) { at = position; });
    levels->ApplePickup(engine::Vector3{3.0f, -1.0f, 0.0f});
    EXPECT_EQ(trace, (Strings{"level_star sub=0"}));
    EXPECT_EQ(at, (engine::Vector3{3.0f, -1.0f, 0.0f}));
}

TEST_F(LevelsLifecycleTest, FailedTransitionsStopWithALogLineAndWriteNothing) {
    // A damaged document met when the level loads: the load ends before anything happens.
    const std::string damaged = R"([{"LevelState":9}])";
    // Written after SetUp has already started the service, so the damage is met by LoadLevel,
    // which reads the document again, and not by Start.
    Prefs::SetString(LevelsService::ModelsKey, damaged);
    {
        engine::LogCapture log;
        bool done = false;
        levels->LoadLevel([&] { done = true; });
        Settle();
        EXPECT_FALSE(done);
        EXPECT_TRUE(log.Contains("$[0].LevelState", engine::LogLevel::Error));
    }
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(OpenLevelScenes(), 0);
    // Damage met at start-up is replaced by defaults; damage met during a load leaves the stored
    // text exactly as it was.
    EXPECT_EQ(Prefs::GetString(LevelsService::ModelsKey), damaged);

    // A scene that does not load: no events, no callback, no analytics.
    Game::LevelsDatabase database;
    Game::LocationContainer location;
    Game::LevelData level;
    level.SetScenes({engine::SceneRef{"00000000-0000-4000-8000-000000000001"}});
    location.levelData.push_back(level);
    database.SetLocationContainers({location});
    // Removes the damaged document, so that this Start begins from defaults and the load gets as
    // far as the scene.
    Prefs::DeleteAll();
    Start(&database);
    // Opened after Start, so the count below takes in only what the failed load logs.
    engine::LogCapture log;
    bool done = false;
    levels->LoadLevel([&] { done = true; });
    Settle();
    EXPECT_FALSE(done);
    EXPECT_TRUE(trace.empty());
    // The failure may be logged as an exception or as an error; at least one of the two must
    // appear.
    EXPECT_GE(log.Count(engine::LogLevel::Exception) + log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(LevelsLifecycleTest, TransitionsWaitingWhenTheServiceGoesEndWithoutTouchingIt) {
    bool done = false;
    levels->LoadLevel([&] { done = true; });
    // The load has been asked for but no frame has run yet, so the transition is still waiting
    // when the service is destroyed. Settle then runs the frames in which it would have continued.
    bag.reset();
    levels.reset();
    Settle();
    EXPECT_FALSE(done);
    EXPECT_TRUE(trace.empty());
}

} // namespace

namespace {

// Writes every analytics event with all its parameters, in order, as "<name> <key>=<value>...",
// and keeps the time each was sent and its "time_from_start".
class ParameterProvider final : public Arvix::Analytics::IArAnalyticsProvider {
public:
    struct Sent {
        std::string line;
        double seconds = 0.0;        // virtual clock when sent
        double timeFromStart = -1.0; // -1 when absent
    };
    void Connect(const std::string&) override {}
    void SendCustomAnalyticsEvent(const Arvix::Analytics::ArCustomAnalyticsEvent& event) override {
        // The third member is not given and keeps its -1 until a time_from_start parameter turns
        // up.
        Sent sent{event.Name(), std::chrono::duration<double>(engine::Clock::SinceStart()).count()};
        for (const auto& parameter : event.AnalyticsParameters()) {
            std::visit(
                [&](const auto& value) {
                    using V = std::decay_t<decltype(value)>;
                    // Times depend on the frames played, so a floating-point value is written as
                    // "<seconds>" to keep the line comparable, and the real time_from_start is
                    // kept aside. Integers are printed as they are, for example "replay_count=3",
                    // and any other type becomes "?".
                    if constexpr (std::is_floating_point_v<V>) {
                        if (parameter.ParameterName() == "time_from_start") sent.timeFromStart = value;
                        sent.line += " " + parameter.ParameterName() + "=<seconds>";
                    } else if constexpr (std::is_integral_v<V>) {
                        sent.line += " " + parameter.ParameterName() + "=" + std::to_string(value);
                    } else {
                        sent.line += " " + parameter.ParameterName() + "=?";
                    }
                },
                parameter.ParameterValue());
        }
        events.push_back(sent);
    }
    std::vector<Sent> events;
};

// Two levels with their own scenes and their own replay counts, so a transition that reads the
// wrong level shows in the scene it opens and in every event it sends.
class TwoLevelsLifecycleTest : public levels_tests::LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        // Registered beside the fixture's own provider: that one writes short lines into the
        // trace, this one keeps the full parameters.
        analytics.RegisterProvider(&sent);
        Game::LevelData first;
        // The first level owns scene 2 and the second owns scenes 0 and 1. With nothing shared, an
        // open scene tells which level was read.
        first.SetScenes({{kLevelScenes[2]}});
        Game::LevelData second;
        second.SetScenes({{kLevelScenes[0]}, {kLevelScenes[1]}});
        Game::LocationContainer location;
        location.levelData = {first, second};
        database.SetLocationContainers({location});
        // Stored before Start, which is what reads it. The replay counts 7 and 3 mark which
        // level's numbers an event carries.
        Prefs::SetString(
            LevelsService::ModelsKey,
            R"([{"LevelState":1,"Replays":7,"SubLevelModels":[{"HasApple":false,"Completed":false}],"Completed":true},)"
            R"({"LevelState":1,"Replays":3,"SubLevelModels":[{"HasApple":false,"Completed":false},)"
            R"({"HasApple":false,"Completed":false}],"Completed":false}])");
        Start(&database);
        levels->SetActiveLevel(1);
    }
    Strings Lines() const {
        Strings lines;
        for (const auto& event : sent.events) lines.push_back(event.line);
        return lines;
    }
    Game::LevelsDatabase database;
    ParameterProvider sent;
};

TEST_F(TwoLevelsLifecycleTest, ActiveSecondLevelPlaysItsScenesAndReportsItsOwnNumbers) {
    levels->LoadLevel();
    Settle();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().assetId(), kLevelScenes[0]) << "the active level's first scene";
    EXPECT_EQ(OpenCopies(kLevelScenes[2]), 0) << "the other level's scene";
    // Time played in the first sub-level: 90 frames at 60 per second are 1.5 seconds.
    RunFrames(90);
    levels->Finish();
    Settle();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().assetId(), kLevelScenes[1]);
    RunFrames(30);
    levels->Finish();
    Settle();

    // The trace is not cleared on the way, so this list runs from the load to the completed level.
    // It has no show or close lines because this fixture does not subscribe to the screens.
    EXPECT_EQ(trace, (Strings{"LevelLoad 1", "SubLevelLoad 0", "level_start sub=0", "SubLevelUnload 0",
                              "level_finish sub=0", "SubLevelLoad 1", "level_start sub=1", "interstitial",
                              "SubLevelUnload 1", "level_finish sub=1", "LevelCompleted 1", "interstitial"}));
    // The last finish still reports replay_count=3, since the replay is counted only after that
    // event; the model then holds 4.
    EXPECT_EQ(Lines(), (Strings{"level_start replay_count=3 level=1 sub_level=0",
                                "level_finish replay_count=3 level=1 time_from_start=<seconds> fps=60 sub_level=0",
                                "level_start replay_count=3 level=1 sub_level=1",
                                "level_finish replay_count=3 level=1 time_from_start=<seconds> fps=60 sub_level=1"}));
    // Fatal on a mismatch, because the checks below index the list. Events 0 and 2 are the starts,
    // 1 and 3 the finishes.
    ASSERT_EQ(sent.events.size(), 4u);
    // Each sub-level's clock starts with its level start (the first) or the previous finish (later
    // ones: the next scene's load is part of the next sub-level).
    EXPECT_NEAR(sent.events[1].timeFromStart, sent.events[1].seconds - sent.events[0].seconds, 1e-4);
    // Only a lower bound, because frames run by Settle around the 90 can count as well. The small
    // tolerance allows for rounding.
    EXPECT_GT(sent.events[1].timeFromStart, 1.5 - 1e-4) << "90 frames were played";
    // Measured from event 1, the previous finish, and not from event 2, the sub-level's own start.
    EXPECT_NEAR(sent.events[3].timeFromStart, sent.events[3].seconds - sent.events[1].seconds, 1e-4);
    EXPECT_GT(sent.events[3].timeFromStart, 0.5 - 1e-4) << "30 frames were played";

    // Only the level that was played is counted, from 3 to 4; the other keeps its 7.
    EXPECT_EQ(levels->GetLevelModel(1)->Replays, 4);
    EXPECT_EQ(levels->GetLevelModel(0)->Replays, 7);
    EXPECT_FALSE((*levels->GetLevelModel(0)->SubLevelModels)[0]->Completed) << "the other level is untouched";
}

} // namespace
