// The game's flow-graph tasks that decide something on their own: which stored level scene to
// open, when a started audio instance is let go, and the switches of the input and time services.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Arvix/Types/ArScene.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Prefs/Prefs.h"
#include "Game/NodeCanvas/CreateFMODEventActionTask.h"
#include "Game/NodeCanvas/LevelSceneList.h"
#include "Arvix/NodeCanvas/NodeCanvasFixtures.h"
#include "Engine/Core/Log.h"
#include "Game/NodeCanvas/GameTaskTypes.h"
#include "Game/Services/Input/InputService.h"
#include "Game/Services/TimeService.h"
#include "Support/EngineTest.h"

namespace {

class GameTasks : public testing_support::EngineTest {};

TEST_F(GameTasks, AStoredLevelIndexOutsideTheListFallsBackToTheFirstSceneAndAnEmptyListToNone) {
    // Only the number of scenes matters here, since the result is an index.
    const Game::ArSceneList three(3);
    struct Case {
        std::optional<int> stored;
        std::size_t listed;
        std::optional<std::size_t> expected;
    };
    // A stored index is kept only from 0 to count - 1: of three scenes 2 stays 2, while 3, 17, -1
    // and a missing entry give 0. An empty list has no first scene to fall back on, so the result
    // is empty whatever is stored.
    const Case cases[] = {
        {std::nullopt, 3, 0}, {2, 3, 2}, {3, 3, 0}, {17, 3, 0}, {-1, 3, 0}, {0, 0, std::nullopt}, {5, 0, std::nullopt},
    };
    for (const char* key : {"CurrentLevelIndex", "LevelIndex"})
        for (const Case& c : cases) {
            // Keeps the previous row's value out of a row that stores nothing.
            engine::Prefs::DeleteAll();
            if (c.stored) engine::Prefs::SetInt(key, *c.stored);
            // Takes the first c.listed scenes, so no row may list more than three.
            const Game::ArSceneList levels(three.begin(), three.begin() + static_cast<long>(c.listed));
            EXPECT_EQ(Game::StoredSceneIndex(key, levels), c.expected)
                << key << " stored " << (c.stored ? std::to_string(*c.stored) : "nothing") << " of " << c.listed;
        }
}

TEST_F(GameTasks, AStartedInstanceIsReleasedOnceItHasStoppedAndNotBefore) {
    ASSERT_TRUE(engine::AudioSystem::LoadBank(std::filesystem::path(GAME_CONTENT_DIR) / "project" / "audio.json"));
    // A looping event: only a stop ends it.
    engine::EventInstance music =
        engine::AudioSystem::CreateInstance(*engine::EventReference::Parse("ae6fe2a9-25a2-4c52-b494-8347ad3b966d"));
    ASSERT_TRUE(music.IsValid());
    music.Start();
    Game::ReleaseWhenStopped(music, 0.1f);
    // The event loops, so these frames would expose a release that goes by elapsed time and not by
    // the playing state.
    RunFrames(30);
    EXPECT_TRUE(music.IsValid()) << "still playing: the graph may still stop it";
    music.Stop(engine::StopMode::Now);
    RunFrames(12);
    // The variable is only a handle: it turns invalid because the instance behind it was released.
    EXPECT_FALSE(music.IsValid()) << "released once stopped";
}

// The switch tasks of a graph, over the real input and time services a context binds.
class SwitchTasks : public nc_fixtures::NodeCanvasTest {
protected:
    // Hides the base class's static function of the same name, so that one has to be called
    // explicitly. GoogleTest runs this once for the suite, before a graph can name one of the
    // game's task types.
    static void SetUpTestSuite() {
        NodeCanvasTest::SetUpTestSuite();
        Game::RegisterGameTaskTypes();
    }
    // With bind false the context exists but holds neither service, the case in which the tasks
    // must fail. The bound services are members of the fixture, so the context must not use them
    // after the test object is gone.
    void MakeRoot(bool bind = true) {
        engine::GameObject::Create("Context")->AddComponent<nc_fixtures::TestRoot>(
            [this, bind](Arvix::Core::ArContainer& c) {
                if (!bind) return;
                c.Bind<Game::IInputService>(&input);
                c.Bind<Game::ITimeService>(&time);
            });
    }
    // The type goes into the JSON unescaped, so it has to be a plain name.
    // Task("SetPauseActionTask", true) gives {"type": "SetPauseActionTask", "value": true}.
    static std::string Task(const char* type, bool value) {
        return std::string(R"({"type": ")") + type + R"(", "value": )" + (value ? "true" : "false") + "}";
    }

    // The function passed in answers 0 for whatever name it is asked, so no outside value reaches
    // the service.
    Game::InputService input{[](std::string_view) { return 0.0f; }};
    Game::TimeService time;
};

TEST_F(SwitchTasks, EachSetsItsServiceToTheGraphsValueAndSucceedsAtOnce) {
    MakeRoot();
    // Off, on and off again covers both directions of change, so a task that ignores its value
    // cannot pass by matching the starting state.
    for (bool value : {false, true, false}) {
        SCOPED_TRACE(value ? "on" : "off");
        // A true left by the previous run would satisfy the check below. The action then gets a
        // single frame to finish.
        result.reset();
        RunAction(Task("SetInputActiveTask", value));
        RunFrames(1);
        EXPECT_EQ(result, true);
        EXPECT_EQ(input.IsActive(), value);
        result.reset();
        RunAction(Task("SetPauseActionTask", value));
        RunFrames(1);
        EXPECT_EQ(result, true);
        EXPECT_EQ(time.Pause(), value);
    }
}

TEST_F(SwitchTasks, WithoutTheirServiceBoundTheyFailNamingIt) {
    MakeRoot(false);
    for (const auto& [type, service] :
         {std::pair{"SetInputActiveTask", "IInputService"}, std::pair{"SetPauseActionTask", "ITimeService"}}) {
        SCOPED_TRACE(type);
        // A fresh capture for each type, so the message found has to come from this run.
        engine::LogCapture log;
        result.reset();
        RunAction(Task(type, true));
        RunFrames(1);
        // An action still running would leave the result unset, which is not equal to false, so
        // this also checks that the task ended.
        EXPECT_EQ(result, false);
        EXPECT_TRUE(log.Contains(std::string("no ") + service + " is bound", engine::LogLevel::Error)) << log.Joined();
    }
}

} // namespace
