/*
 * Loads a state machine from the test data by asset id and plays it from menu to game and back,
 * with the test acting as the services by clicking, finishing the load and broadcasting. The
 * frames run between steps let the machine react before its state is read.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Arvix/NodeCanvas/ArNodeCanvasOwnerView.h"
#include "NodeCanvasFixtures.h"

namespace {

using namespace nc_fixtures;
using testing::ElementsAre;

class GraphFile : public NodeCanvasTest {
protected:
    void SetUp() override {
        NodeCanvasTest::SetUp();
        // Set before the test creates an owner, since the owner names its graph by id alone.
        engine::AssetIndex::SetContentRoot(std::filesystem::path(GAME_TEST_DATA_DIR) / "Arvix" / "NodeCanvas");
        MakeRoot();
    }
    static std::string_view State(engine::StateMachineOwner* owner) {
        auto* machine = dynamic_cast<engine::StateMachine*>(owner->Graph());
        return machine ? machine->CurrentState() : std::string_view("<none>");
    }
};

TEST_F(GraphFile, MenuFlowDrivesTheServicesThroughItsStates) {
    engine::LogCapture log;
    auto* object = engine::GameObject::Create("Flow");
    auto* owner = object->AddComponent<engine::StateMachineOwner>();
    owner->graph.id = "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d0f01";
    object->AddComponent<Arvix::NodeCanvas::ArNodeCanvasOwnerView>();
    RunFrames(3);
    EXPECT_EQ(State(owner), "Menu");
    EXPECT_THAT(ui.log, ElementsAre("show Screens/Menu"));

    ui.ButtonClickCallback(ArButton(kButtonId, "Menu/Play"));
    RunFrames(2);
    EXPECT_EQ(State(owner), "Play");
    EXPECT_THAT(ui.log, ElementsAre("show Screens/Menu", "button Menu/Play", "close Screens/Menu"));
    EXPECT_THAT(events.broadcasts, ElementsAre("Game/Start"));
    // An assertion that stops the test, because Last() must not be called on an empty list.
    ASSERT_EQ(scenes.calls.size(), 1u);
    EXPECT_EQ(scenes.Last().scene.ToString(), "Levels/One");
    EXPECT_TRUE(scenes.Last().setActive);

    scenes.Last().Complete();
    RunFrames(2);
    EXPECT_EQ(State(owner), "Game");
    events.Broadcast(ArEvent(kEventId, "Game/Death"));
    RunFrames(2);
    EXPECT_EQ(State(owner), "Menu");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
}

} // namespace
