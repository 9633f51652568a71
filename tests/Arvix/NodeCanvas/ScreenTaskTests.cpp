/*
 * Runs NodeCanvas tasks written as JSON against a recording UI service and checks what they did.
 * The action test reads the call from ui.log and the outcome from result. The condition tests
 * change ui.states or raise a click through ui, run some frames and read Hits(). These three are
 * shared by the cases within one test, so a loop has to reset what it is about to check.
 */
#include <gmock/gmock.h>

#include "NodeCanvasFixtures.h"

namespace {

using namespace nc_fixtures;
using testing::ElementsAre;

class ScreenTasks : public NodeCanvasTest {
protected:
    void SetUp() override {
        NodeCanvasTest::SetUp();
        MakeRoot();
    }
};

// These are JSON values that the tests paste straight after a key such as "_screen", so the string
// must already be a complete value.
const std::string kScreen = Id(kScreenId, "Screens/Menu");
const std::string kButton = Id(kButtonId, "Menu/Play");
const std::string kToggle = Id(kToggleId, "Menu/Sound");

TEST_F(ScreenTasks, ActionsCallTheServiceAndSucceedAtOnce) {
    struct Case {
        std::string task;
        std::string call;
    };
    const Case cases[] = {
        {R"({"type": "ShowScreenActionTask", "_screen": )" + kScreen + "}", "show Screens/Menu"},
        {R"({"type": "CloseScreenActionTask", "_screen": )" + kScreen + "}", "close Screens/Menu"},
        {R"({"type": "ButtonClickActionTask", "Button": )" + kButton + "}", "button Menu/Play"},
        {R"({"type": "ToggleClickActionTask", "Toggle": )" + kToggle + R"(, "Value": true})", "toggle Menu/Sound on"},
        // No value must reach the service as none, not as some fresh identifier.
        {R"({"type": "ButtonClickActionTask"})", "button None (none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        // A true left by the previous case would satisfy the check on result, and its log line
        // would make two entries where ElementsAre expects one.
        result.reset();
        ui.log.clear();
        RunAction(c.task);
        RunFrames(1);
        EXPECT_EQ(result, true);
        EXPECT_THAT(ui.log, ElementsAre(c.call));
    }
}

TEST_F(ScreenTasks, StateConditionsAreTrueWhileTheScreenIsInTheirState) {
    const std::pair<const char*, ArScreenState> cases[] = {
        {"ShowScreenConditionTask", ArScreenState::Showing},
        {"CloseScreenConditionTask", ArScreenState::Closing},
        {"ScreenShownConditionTask", ArScreenState::Shown},
        {"ScreenClosedConditionTask", ArScreenState::Closed},
    };
    const ArScreenState all[] = {ArScreenState::Shown, ArScreenState::Showing, ArScreenState::Closing,
                                 ArScreenState::Closed};
    for (const auto& [type, wanted] : cases) {
        // The condition starts once per type and keeps running while the state changes, so it has
        // to read the state anew instead of keeping the first one it saw.
        auto* owner = RunCondition(std::string(R"({"type": ")") + type + R"(", "_screen": )" + kScreen + "}");
        for (ArScreenState state : all) {
            SCOPED_TRACE(std::string(type) + " in state " + std::to_string(static_cast<int>(state)));
            ui.states[kScreenId] = state;
            Hits() = 0;
            RunFrames(4);
            EXPECT_EQ(Hits(), state == wanted ? 2 : 0);
        }
        // Hits() is shared, so a condition left running could go on counting during the passes of
        // the next type.
        owner->Stop();
    }
}

TEST_F(ScreenTasks, ClickConditionsYieldForTheirControlOnly) {
    const ArButton play(kButtonId, "Menu/Play");
    const ArButton quit("5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d00fe", "Menu/Quit");
    auto* buttonOwner = RunCondition(R"({"type": "ButtonClickedScreenConditionTask", "Button": )" + kButton + "}");
    RunFrames(1);
    // This button has another identifier than the one in the task, so the count must stay at zero
    // until the click on play raises it to one.
    ui.ButtonClickCallback(quit);
    RunFrames(3);
    EXPECT_EQ(Hits(), 0);
    ui.ButtonClickCallback(play);
    RunFrames(3);
    EXPECT_EQ(Hits(), 1);
    buttonOwner->Stop();
    EXPECT_EQ(ui.button.SubscriberCount(), 0u);

    Hits() = 0;
    const ArToggle sound(kToggleId, "Menu/Sound");
    RunCondition(R"({"type": "ToggleClickedScreenConditionTask", "Toggle": )" + kToggle + "}");
    RunFrames(1);
    ui.ToggleClickCallback(sound, true);
    RunFrames(3);
    ui.ToggleClickCallback(sound, false);
    RunFrames(3);
    EXPECT_EQ(Hits(), 2) << "either value counts";
}

TEST_F(ScreenTasks, ClickConditionWithoutAButtonNeverYields) {
    RunCondition(R"({"type": "ButtonClickedScreenConditionTask"})");
    RunFrames(1);
    ui.ButtonClickCallback(ArButton(kButtonId, "Menu/Play"));
    RunFrames(3);
    EXPECT_EQ(Hits(), 0);
}

} // namespace
