#include <memory>

#include "Engine/Core/Log.h"
#include "Game/Services/Levels/NodeCanvas/LevelCompletedConditionTask.h"
#include "Game/Services/Levels/NodeCanvas/LevelUnloadConditionTask.h"
#include "LevelsFixture.h"

namespace {

using levels_tests::LevelsTest;

// The conditions answer true once after their event, and a destroyed task (a rebuilt graph) leaves
// no handler in the levels service.
TEST_F(LevelsTest, LevelConditionsAnswerOnceAfterTheirEventAndLeaveNoHandlerBehind) {
    Start(ContentDatabase());
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Arvix::NodeCanvas::ArConditionTask>()> make;
        engine::Event<std::int32_t>& event;
    };
    for (const Case& c :
         {Case{"completed", [] { return std::make_unique<Game::LevelCompletedConditionTask>(); },
               levels->OnLevelCompleted()},
          Case{"unload", [] { return std::make_unique<Game::LevelUnloadConditionTask>(); }, levels->OnLevelUnload()}}) {
        SCOPED_TRACE(c.name);
        const std::size_t before = c.event.SubscriberCount();
        {
            auto task = c.make();
            task->Init(container.get());
            EXPECT_EQ(c.event.SubscriberCount(), before + 1);
            EXPECT_FALSE(task->Check());
            c.event.Raise(0);
            EXPECT_TRUE(task->Check());
            EXPECT_FALSE(task->Check()) << "once";
        }
        EXPECT_EQ(c.event.SubscriberCount(), before);
        c.event.Raise(0); // nothing left to reach the freed task
    }
}

// One transition at a time: an overlapping request is refused with a log line and the running
// one ends as if alone; the next request after it is served.
TEST_F(LevelsTest, ATransitionAskedForWhileAnotherRunsIsRefused) {
    Start(ContentDatabase());
    levels->SetLevelState(1, Game::LevelState::Unlocked);
    levels->SetActiveLevel(1); // the first level: three sub-levels
    engine::LogCapture log;
    int loaded = 0;
    levels->LoadLevel([&] { ++loaded; });
    levels->Finish();
    levels->LoadLevel([&] { ++loaded; });
    Settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(levels->ActiveSubLevelIndex(), 0) << "the refused finish did not move on";
    EXPECT_EQ(OpenLevelScenes(), 1) << log.Joined();
    EXPECT_TRUE(log.Contains("Finish refused while LoadLevel is under way", engine::LogLevel::Warning)) << log.Joined();

    levels->Finish();
    Settle();
    EXPECT_EQ(levels->ActiveSubLevelIndex(), 1);
    EXPECT_EQ(OpenLevelScenes(), 1);
}

} // namespace
