/*
 * Checks the UI service on its own, with no view attached. Tests call its operations directly and
 * read back the state, the root object and an event log that subscribes before the test body runs.
 * A transition writes the state and then raises its event, while registration resets a screen and
 * raises nothing. Screens are found by id, so names are free to differ. The last tests load a UI
 * database from the test content and ask for the data of a button, which the service can give once
 * Init or the injection pass has handed it the database.
 */
#include "Support/EngineTest.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arvix/Types/ArUIDatabase.h"
#include "Arvix/UI/ArUIService.h"
#include "Engine/Reflection/Enum.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "UiFixtures.h"

namespace {

using Arvix::UI::ArButton;
using Arvix::UI::ArScreen;
using Arvix::UI::ArScreenState;
using Arvix::UI::ArToggle;
using Arvix::UI::ArUIService;
using ui_fixtures::Trace;

const ArScreen kPause("983798ea-6d2d-4a9b-881b-74ca6b42d30d", "Pop Ups/Pause");
const ArScreen kMenu("61ca5467-ac8d-4823-a75d-60bcde5036c6", "Pop Ups/Menu");

// Records every event of the service as "<event> <name>[ <value>]" with the state seen then.
struct EventLog {
    // The handlers capture this, so a log must stay where it was built: a copy would leave them
    // writing to the old one. The event names are string literals, so the captured pointers stay
    // valid.
    explicit EventLog(ArUIService& ui) : ui(ui) {
        auto screen = [this](const char* event) {
            return [this, event](const ArScreen& s) {
                // Reading the state inside the handler is what lets a line such as "show Pop
                // Ups/Pause Showing" prove that the state was written before the event.
                lines.push_back(std::string(event) + " " + s.Name_() + " " +
                                std::string(engine::EnumName(this->ui.GetScreenState(s))));
            };
        };
        subscriptions.push_back(ui.OnShowScreen().Subscribe(screen("show")));
        subscriptions.push_back(ui.OnCloseScreen().Subscribe(screen("close")));
        subscriptions.push_back(ui.OnScreenShown().Subscribe(screen("shown")));
        subscriptions.push_back(ui.OnScreenClosed().Subscribe(screen("closed")));
        subscriptions.push_back(
            ui.OnButtonClick().Subscribe([this](const ArButton& b) { lines.push_back("button " + b.Name_()); }));
        subscriptions.push_back(ui.OnToggleClick().Subscribe(
            [this](const ArToggle& t, bool on) { lines.push_back("toggle " + t.Name_() + (on ? " on" : " off")); }));
    }
    ArUIService& ui;
    Trace lines;
    std::vector<engine::Subscription> subscriptions;
};

class UIService : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { ui_fixtures::RegisterFixtureTypes(); }

    // Declared before the log, which subscribes to it on construction and is destroyed before it.
    ArUIService ui;
    EventLog events{ui};
};

TEST_F(UIService, EachTransitionWritesItsStateBeforeRaisingItsEvent) {
    struct Case {
        void (ArUIService::*operation)(const ArScreen&);
        ArScreenState state;
        const char* line;
    };
    // The rows build on each other: one service runs through them, and the state left by a row is
    // where the next begins. Two ShowScreen calls in a row still raise two events.
    const Case cases[] = {
        {&ArUIService::ShowScreen, ArScreenState::Showing, "show Pop Ups/Pause Showing"},
        {&ArUIService::ScreenShownCallback, ArScreenState::Shown, "shown Pop Ups/Pause Shown"},
        {&ArUIService::CloseScreen, ArScreenState::Closing, "close Pop Ups/Pause Closing"},
        {&ArUIService::ScreenClosedCallback, ArScreenState::Closed, "closed Pop Ups/Pause Closed"},
        // Any state may follow any other, with its event raised again.
        {&ArUIService::ScreenShownCallback, ArScreenState::Shown, "shown Pop Ups/Pause Shown"},
        {&ArUIService::ShowScreen, ArScreenState::Showing, "show Pop Ups/Pause Showing"},
        {&ArUIService::ShowScreen, ArScreenState::Showing, "show Pop Ups/Pause Showing"},
    };
    for (const Case& c : cases) {
        events.lines.clear();
        (ui.*c.operation)(kPause);
        EXPECT_EQ(ui.GetScreenState(kPause), c.state) << c.line;
        EXPECT_EQ(events.lines, Trace{c.line});
    }
    EXPECT_EQ(ui.GetScreenState(kMenu), ArScreenState::Closed) << "other screens are untouched";
    EXPECT_FALSE(ui.IsLoaded()) << "transitions are not registrations";
}

TEST_F(UIService, AScreenNobodyAnswersStaysShowingAndUnknownScreensReadClosed) {
    EXPECT_EQ(ui.GetScreenState(kPause), ArScreenState::Closed);
    ui.ShowScreen(kPause);
    // Time alone does not finish a transition; something has to call ScreenShownCallback.
    RunFrames(3);
    EXPECT_EQ(ui.GetScreenState(kPause), ArScreenState::Showing);
    EXPECT_EQ(ui.GetScreenRootGO(kPause), nullptr);
}

TEST_F(UIService, IdentifiersAreMatchedByIdWhateverTheirNames) {
    // The name plays no part in storing or finding the state: what is written under "renamed" is
    // read through kPause, and later through an empty name.
    ui.ShowScreen(ArScreen(kPause.Id_(), "renamed"));
    EXPECT_EQ(ui.GetScreenState(kPause), ArScreenState::Showing);
    ui.ScreenShownCallback(kPause);
    EXPECT_EQ(ui.GetScreenState(ArScreen(kPause.Id_(), "")), ArScreenState::Shown);
}

TEST_F(UIService, BlankIdentifiersChangeNothingAndRaiseNothingExceptARegistration) {
    for (const char* blank : {"", "   "}) {
        const ArScreen screen(blank, "Blank");
        ui.ShowScreen(screen);
        ui.CloseScreen(screen);
        ui.ScreenShownCallback(screen);
        ui.ScreenClosedCallback(screen);
        ui.ButtonClickCallback(ArButton(blank, "Blank"));
        ui.ToggleClickCallback(ArToggle(blank, "Blank"), true);
        ui.ShowScreen(screen);
        EXPECT_EQ(ui.GetScreenState(screen), ArScreenState::Closed) << "'" << blank << "'";
    }
    EXPECT_TRUE(events.lines.empty());

    engine::GameObject* root = engine::GameObject::Create("Blank");
    // Register does not filter blank ids as the calls above do: it marks the service as loaded,
    // and the root can be looked up under the empty id.
    ui.Register(ArScreen("", "Blank"), root);
    EXPECT_TRUE(ui.IsLoaded());
    EXPECT_EQ(ui.GetScreenRootGO(ArScreen("", "Blank")), root);

    const ArScreen fresh;
    EXPECT_FALSE(fresh.IsNone());
    ui.ShowScreen(fresh);
    EXPECT_EQ(ui.GetScreenState(fresh), ArScreenState::Showing);
}

TEST_F(UIService, RegistrationResetsTheStateReplacesTheRootAndLoadedStaysOn) {
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* second = engine::GameObject::Create("Second");
    EXPECT_FALSE(ui.IsLoaded());
    ui.Register(kPause, first);
    EXPECT_TRUE(ui.IsLoaded());
    EXPECT_EQ(ui.GetScreenState(kPause), ArScreenState::Closed);
    ui.ShowScreen(kPause);

    // The screen was Showing until now, which tells a real reset from a state that was Closed all
    // along.
    ui.Register(kPause, second);
    EXPECT_EQ(ui.GetScreenState(kPause), ArScreenState::Closed);
    EXPECT_EQ(ui.GetScreenRootGO(kPause), second);

    ui.Unregister(kMenu); // nothing to forget
    ui.Unregister(kPause);
    EXPECT_EQ(ui.GetScreenRootGO(kPause), nullptr);
    EXPECT_EQ(ui.GetScreenState(kPause), ArScreenState::Closed);
    // Loaded means that a registration has happened at some time, not that a screen is registered
    // now.
    EXPECT_TRUE(ui.IsLoaded());
    EXPECT_EQ(events.lines, Trace{"show Pop Ups/Pause Showing"}) << "registration raises nothing";
}

TEST_F(UIService, ADestroyedRootReadsAsNone) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    ui.Register(kPause, root);
    // No Unregister is called here, so the lookup has to give null by itself once the object is
    // gone.
    engine::Destroy(root);
    RunFrames(1);
    EXPECT_EQ(ui.GetScreenRootGO(kPause), nullptr);
    EXPECT_EQ(ui.GetScreenState(kPause), ArScreenState::Closed);
}

TEST_F(UIService, AThrowingHandlerStopsTheLaterOnesAfterTheStateIsWritten) {
    Trace late;
    // Handlers run in the order they subscribed: the log, the thrower, then the late one. The
    // exception reaches the caller of ShowScreen, and the state stays Showing since nothing rolls
    // it back.
    engine::Subscription thrower = ui.OnShowScreen().Subscribe([](const ArScreen&) { throw std::runtime_error("no"); });
    engine::Subscription after = ui.OnShowScreen().Subscribe([&](const ArScreen&) { late.push_back("late"); });
    EXPECT_THROW(ui.ShowScreen(kPause), std::runtime_error);
    EXPECT_EQ(ui.GetScreenState(kPause), ArScreenState::Showing);
    EXPECT_EQ(events.lines.size(), 1u) << "handlers subscribed before the thrower ran";
    EXPECT_TRUE(late.empty());
}

TEST_F(UIService, ClicksAreRelayedWithTheirArguments) {
    ui.ButtonClickCallback(ArButton("a161bd75-d7ce-4d09-ba6d-c208e6a18fae", "Pop Ups/Pause/Resume"));
    ui.ToggleClickCallback(ArToggle("1271b87f-cd88-491c-8b15-b107d470487f", "Pop Ups/Pause/Music"), false);
    ui.ToggleClickCallback(ArToggle("1271b87f-cd88-491c-8b15-b107d470487f", "Pop Ups/Pause/Music"), true);
    EXPECT_EQ(events.lines, (Trace{"button Pop Ups/Pause/Resume", "toggle Pop Ups/Pause/Music off",
                                   "toggle Pop Ups/Pause/Music on"}));
}

// Button data from the database in tests/data/Arvix/UI/content.
class ButtonData : public UIService {
protected:
    // The base runs first, and a failed ASSERT here keeps the test body from running with a null
    // database. The service does not have the database yet; a test passes it on itself.
    void SetUp() override {
        UIService::SetUp();
        engine::AssetIndex::SetContentRoot(std::filesystem::path(GAME_TEST_DATA_DIR) / "Arvix" / "UI" / "content");
        database = engine::Assets::Load<Arvix::Types::ArUIDatabase>("d3715298-6d13-45f5-9569-991b4244737f");
        ASSERT_NE(database, nullptr);
    }
    Arvix::Types::ArUIDatabase* database = nullptr;
};

TEST_F(ButtonData, TheFirstRecordOfTheButtonDecidesAndUnlistedButtonsGetFreshDefaults) {
    ui.Init(database);
    using ui_fixtures::TestButtonData;
    auto resume = ui.GetButtonData<TestButtonData>(ArButton("a161bd75-d7ce-4d09-ba6d-c208e6a18fae", "Resume"));
    ASSERT_NE(resume, nullptr);
    // Comparing addresses shows that a listed button gets the shared asset and not a copy, so a
    // change made through it would reach other users of the asset.
    EXPECT_EQ(resume.get(), engine::Assets::Load<TestButtonData>("b23a714c-f289-464f-b93f-f4bce2f54c91"))
        << "the database's own asset";
    EXPECT_FLOAT_EQ(resume->fadeDuration, 0.25f);

    // The search ends at the first record with the id, so null is the answer here and not a cue to
    // fall back to defaults.
    EXPECT_EQ(ui.GetButtonData<TestButtonData>(ArButton("ba0feb9f-cb86-4e33-a5c3-59cd19947bac", "Restart")), nullptr)
        << "a record without data, though a later record of the same id has some";
    EXPECT_EQ(ui.GetButtonData<TestButtonData>(ArButton("1f1e2266-fa67-4993-86da-f310779b4535", "Quit")), nullptr)
        << "data of another kind";
    EXPECT_NE(ui.GetButtonData<ui_fixtures::OtherButtonData>(ArButton("1f1e2266-fa67-4993-86da-f310779b4535", "Quit")),
              nullptr);

    const ArButton unlisted("0a1b2c3d-0000-4000-8000-000000000000", "Unlisted");
    // With a database set, a button found in no record gets a new default object, while null
    // stands for a listed button without matching data.
    auto fresh = ui.GetButtonData<TestButtonData>(unlisted);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->fadeDuration, 0.1f);
    // Changed so that a shared default would come back as 3.0 below.
    fresh->fadeDuration = 3.0f;
    auto another = ui.GetButtonData<TestButtonData>(unlisted);
    EXPECT_NE(another, fresh) << "every call makes another instance";
    EXPECT_FLOAT_EQ(another->fadeDuration, 0.1f);
}

TEST_F(ButtonData, WithoutADatabaseNothingIsHandedOutAndTheCallIsReported) {
    engine::LogCapture log;
    // SetUp loaded a database but nothing passed it to the service, so an unlisted button gets
    // null here and not the defaults it would get after Init.
    EXPECT_EQ(ui.GetButtonData<ui_fixtures::TestButtonData>(
                  ArButton("0a1b2c3d-0000-4000-8000-000000000000", "Unlisted")),
              nullptr);
    EXPECT_TRUE(log.Contains("no ArUIDatabase", engine::LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(log.Contains("Unlisted", engine::LogLevel::Error));
}

TEST_F(ButtonData, TheInjectionPassHandsTheBoundDatabaseToTheService) {
    Arvix::Core::ArContainer container;
    // Bound under its interface, as the context root in the fixtures does it. Both bindings have
    // to be made before Inject, which passes the database on to the service.
    container.Bind<Arvix::UI::IArUIService>(&ui);
    container.Bind(database);
    container.Inject();
    EXPECT_NE(ui.GetButtonData<ui_fixtures::TestButtonData>(ArButton("a161bd75-d7ce-4d09-ba6d-c208e6a18fae", "Resume")),
              nullptr);
}

} // namespace
