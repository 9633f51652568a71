/*
 * Plays a sample flow graph from start to end against the real events, screen and scene services,
 * and checks the exact order in which a screen and a scene come and go. The host scene holds a
 * context root, which binds the services, and a state machine owner, which runs the graph.
 * Handlers on the services' events append lines to a trace, and the owner's finished event stores
 * the result that stops the frame loop. The component types must be registered and the scenes
 * database read before the host scene is opened, because both are used while it loads.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Events/ArEventsService.h"
#include "Arvix/NodeCanvas/NodeCanvasTypes.h"
#include "Arvix/Scenes/ArScenesService.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Arvix/Types/ArUIDatabase.h"
#include "Arvix/UI/ArScreenView.h"
#include "Arvix/UI/ArUIService.h"
#include "Engine/Core/Log.h"
#include "Engine/Flow/FlowGraphAssets.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Reflection/Enum.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/UiComponents.h"
#include "Support/AsyncTest.h"
#include "Support/ContentTest.h"

namespace {

using Strings = std::vector<std::string>;

const std::filesystem::path kData = std::filesystem::path(GAME_TEST_DATA_DIR) / "Scenarios";
const char* kUIDatabaseId = "dced2675-2069-4c7d-bcc2-96ed14982ba5";
const char* kFlowSampleSceneFile = "c8a4d94b-dac8-4609-a669-dd3b1f915732";

// The scenes database of this scenario; it lives beside the test, outside the content index.
Arvix::Types::ArScenesDatabase*& ScenarioScenes() {
    // The root component is created by the scene loader, so the fixture cannot hand it the
    // database directly and leaves it here instead. The pointer is returned by reference so that
    // the fixture can set and clear it; while it is null, Setup binds no scenes database.
    static Arvix::Types::ArScenesDatabase* database = nullptr;
    return database;
}

// Binds the real services the sample flow drives, with the game's screens database and the
// scenario's scenes database.
class FlowSampleRoot final : public engine::ComponentOf<FlowSampleRoot, Arvix::Core::ArContextRoot> {
public:
    FlowSampleRoot() = default;
    // Copies the base alone. The three services are built anew, so a copied root does not share or
    // duplicate their state.
    FlowSampleRoot(const FlowSampleRoot& other) : ComponentOf(other) {}

    Arvix::Events::ArEventsService events;
    Arvix::UI::ArUIService ui;
    Arvix::Scenes::ArScenesService scenes;

protected:
    void PreInit() override {}
    // The container receives the addresses of this component's members, so the services live
    // exactly as long as the root does. Each database is bound only if it is there.
    void Setup(Arvix::Core::ArContainer& container) override {
        container.Bind<Arvix::Events::IArEventsService>(&events);
        container.Bind<Arvix::UI::IArUIService>(&ui);
        container.Bind<Arvix::Scenes::IArScenesService>(&scenes);
        if (auto* database = engine::Assets::Load<Arvix::Types::ArUIDatabase>(kUIDatabaseId)) container.Bind(database);
        if (ScenarioScenes()) container.Bind(ScenarioScenes());
    }
    void Init(Arvix::Core::IArContainer&) override {}
};

// A screen whose transitions take one frame each.
class StepScreenView final : public engine::ComponentOf<StepScreenView, Arvix::UI::ArScreenView> {
protected:
    // Only notes the request. The completion callback comes from the next OnFrame, so that showing
    // and shown are two separate moments that the trace can tell apart.
    void OnShowScreen() override { _pending = Pending::Shown; }
    void OnScreenShown() override {}
    void OnCloseScreen() override { _pending = Pending::Closed; }
    void OnScreenClosed() override {}
    void OnFrame() override {
        // The request is cleared before the callback runs. If the callback leads to another show
        // or close, that new request is kept for a later frame instead of being wiped.
        const Pending pending = std::exchange(_pending, Pending::None);
        if (pending == Pending::Shown) ScreenShownCallback();
        if (pending == Pending::Closed) ScreenClosedCallback();
    }

private:
    // There is one slot, so a close requested before the frame has handled a show replaces it.
    enum class Pending { None, Shown, Closed };
    Pending _pending = Pending::None;
    BOOST_DESCRIBE_CLASS(StepScreenView, (Arvix::UI::ArScreenView), (), (), ())
};

void RegisterScenarioTypes() {
    Arvix::NodeCanvas::RegisterNodeCanvasTypes();
    engine::RegisterUiComponents();
    Arvix::Core::RegisterTypeOnce<StepScreenView>("Test.StepScreenView");
    // The registry outlives a single suite, so a type is added only if its name is not there yet.
    // The names are the ones under which the scene loader can find these components.
    if (!engine::ComponentRegistry::Find("Test.StepScreenView"))
        engine::ComponentRegistry::Register<StepScreenView>("Test.StepScreenView");
    if (!engine::ComponentRegistry::Find("Test.FlowSampleRoot"))
        engine::ComponentRegistry::Register<FlowSampleRoot>("Test.FlowSampleRoot");
}

// Counts by asset id rather than by name, and counts copies instead of answering yes or no, so a
// scene opened twice would be noticed.
int OpenCopies(const std::string& assetId) {
    int count = 0;
    for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
        if (scene.assetId() == assetId) ++count;
    return count;
}

class FlowSample : public testing_support::ContentTestOf<testing_support::AsyncTest> {
protected:
    static void SetUpTestSuite() { RegisterScenarioTypes(); }
    void SetUp() override {
        ContentTestOf::SetUp();
        ReadScenesDatabase();
    }
    void TearDown() override {
        // The handlers refer to the fixture and to the root, so they are disconnected before the
        // engine is torn down. The database pointer is cleared last, as it points into this
        // fixture and would dangle in the next test.
        subscriptions.clear();
        EngineTest::TearDown();
        ScenarioScenes() = nullptr;
    }

    void ReadScenesDatabase() {
        const auto path = kData / "scenes-database.json";
        std::string error;
        auto json = engine::ParseJsonFile(path, error);
        ASSERT_TRUE(json) << error;
        engine::ReadContext context(path.string());
        // Read collects its errors in the context, so they must be checked before the database is
        // published below.
        engine::Read(json->at("data"), scenesDatabase, context);
        ASSERT_TRUE(context.errors.empty()) << context.errors.front().message;
        ScenarioScenes() = &scenesDatabase;
    }

    // Opens the host scene and follows the services it binds.
    FlowSampleRoot* OpenHost() {
        engine::Scene host;
        std::string error;
        EXPECT_TRUE(engine::SceneManager::LoadSceneFileNow(kData / "flow-sample-host.json", host, error)) << error;
        FlowSampleRoot* root = nullptr;
        for (engine::GameObject* object : host.GetRootGameObjects()) {
            // The root and the state machine owner may sit on different objects; the first of each
            // is taken. If either is missing the function returns null, which the test asserts on.
            if (!root) root = object->GetComponent<FlowSampleRoot>();
            if (!owner) owner = object->GetComponent<engine::StateMachineOwner>();
        }
        if (!root || !owner) return nullptr;
        // The result stays empty until the graph ends, which keeps "still running" apart from
        // "ended without success".
        subscriptions.push_back(owner->finished.Subscribe([this](bool success) { result = success; }));
        auto screen = [this, root](const char* what) {
            // The outer lambda takes the label and returns the handler. The handler reads the
            // screen's state at the moment of the event, so the trace shows whether the service
            // had already changed it: "show" must come with Showing, not with Shown.
            return [this, root, what](const Arvix::Types::ArScreen& s) {
                trace.push_back(std::string(what) + " " + s.ToString() + ": " +
                                std::string(engine::EnumName(root->ui.GetScreenState(s))));
            };
        };
        subscriptions.push_back(root->ui.OnShowScreen().Subscribe(screen("show")));
        subscriptions.push_back(root->ui.OnScreenShown().Subscribe(screen("shown")));
        subscriptions.push_back(root->ui.OnCloseScreen().Subscribe(screen("close")));
        subscriptions.push_back(root->ui.OnScreenClosed().Subscribe(screen("closed")));
        auto scene = [this](const char* what) {
            // The copies are counted during the event: 0 at "load" and 1 at "loaded" show that the
            // first is raised before the scene exists and the second after.
            return [this, what](const Arvix::Types::ArScene& s) {
                trace.push_back(std::string(what) + " " + s.ToString() + ", open copies " +
                                std::to_string(OpenCopies(kFlowSampleSceneFile)));
            };
        };
        subscriptions.push_back(root->scenes.OnSceneLoad().Subscribe(scene("load")));
        subscriptions.push_back(root->scenes.OnSceneLoaded().Subscribe(scene("loaded")));
        subscriptions.push_back(root->scenes.OnSceneUnload().Subscribe(scene("unload")));
        subscriptions.push_back(root->scenes.OnSceneUnloaded().Subscribe(scene("unloaded")));
        return root;
    }

    // Frames until the graph ends, at most `limit`.
    void RunUntilEnded(int limit) {
        // Ends on either outcome, as it tests whether there is a result and not its value. If the
        // limit is reached, the result is still empty.
        for (int frame = 0; frame < limit && !result; ++frame) engine::MainLoop::Get().RunFrame();
    }

    Arvix::Types::ArScenesDatabase scenesDatabase;
    engine::StateMachineOwner* owner = nullptr;
    std::optional<bool> result;
    Strings trace;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(FlowSample, ShowsAndClosesTheScreenThenLoadsAndUnloadsTheSceneAndEnds) {
    // Declared before the host is opened, so complaints made while it loads count in the checks at
    // the end.
    engine::LogCapture log;
    FlowSampleRoot* root = OpenHost();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(trace.empty()) << "the graph starts when its view is injected, not at load";

    RunUntilEnded(120);
    // Fails both for an empty result, when the graph did not end within 120 frames, and for a
    // graph that ended with false.
    EXPECT_EQ(result, true);
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_THAT(trace, testing::ElementsAre("show Pop Ups/Loading: Showing", "shown Pop Ups/Loading: Shown",
                                            "close Pop Ups/Loading: Closing", "closed Pop Ups/Loading: Closed",
                                            "load Scenario/Flow Sample, open copies 0",
                                            "loaded Scenario/Flow Sample, open copies 1",
                                            "unload Scenario/Flow Sample, open copies 1",
                                            "unloaded Scenario/Flow Sample, open copies 0"));
    EXPECT_EQ(OpenCopies(kFlowSampleSceneFile), 0);
    EXPECT_FALSE(root->scenes.IsLoaded(Arvix::Types::ArScene("f947ac8c-312c-4664-8691-ddaf6881bc9b", "")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << log.Joined();
}

} // namespace
