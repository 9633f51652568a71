/*
 * Checks how screen views and the UI service work together over several frames. A context root
 * binds the service and injection registers the view; from then on the service's events drive the
 * view's handlers, and the view reports back when its fade ends. A test makes the root first, then
 * adds views by hand or loads a scene, and runs a frame for the injection before using them. Views
 * write what they hear into a shared trace. Teardown is covered with the view going first and with
 * the service going first.
 */
#include "Support/AsyncTest.h"
#include "Support/CopyCheck.h"

#include <filesystem>
#include <string>

#include <boost/json/parse.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/UI/ArScreenView.h"
#include "Engine/Loop/Application.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiComponents.h"
#include "UiFixtures.h"

namespace {

using Arvix::UI::ArScreen;
using Arvix::UI::ArScreenState;
using engine::GameObject;
using ui_fixtures::FadingScreenView;
using ui_fixtures::Trace;
using ui_fixtures::UiRoot;

const ArScreen kPause("983798ea-6d2d-4a9b-881b-74ca6b42d30d", "Pop Ups/Pause");
const ArScreen kMenu("61ca5467-ac8d-4823-a75d-60bcde5036c6", "Pop Ups/Menu");

// Holds the objects that a test shares with its helpers. The pointers start as null, so MakeRoot
// has to run before Ui or LoadScreens.
class ScreenViews : public testing_support::AsyncTest {
protected:
    static void SetUpTestSuite() {
        ui_fixtures::RegisterFixtureTypes();
        engine::RegisterUiComponents();
    }

    UiRoot* MakeRoot(bool bindService = true) {
        GameObject* object = GameObject::Create("Context");
        // Inactive while it is being set up, because Setup reads bindService and must not run
        // before the flag has its value.
        object->SetActive(false);
        root = object->AddComponent<UiRoot>();
        root->bindService = bindService;
        object->SetActive(true);
        return root;
    }
    // Refers to the root's own service whether or not it was bound, and must not be called once
    // the root is destroyed.
    Arvix::UI::ArUIService& Ui() { return root->services.service; }

    FadingScreenView* AddScreen(const std::string& name, const ArScreen& screen) {
        GameObject* object = GameObject::Create(name);
        // The canvas group, the trace and the identifier must be in place before activation:
        // OnCreate looks up the group to set its alpha to 0, and registration needs the
        // identifier.
        object->SetActive(false);
        object->AddComponent<engine::CanvasGroup>();
        auto* view = object->AddComponent<FadingScreenView>();
        view->trace = &trace;
        engine::ReadContext context("screen");
        engine::Read(boost::json::parse(R"({"_screen": {"id": ")" + screen.Id_() + R"(", "name": ")" + screen.Name_() +
                                        R"("}})"),
                     *view, context);
        EXPECT_FALSE(context.HasErrors());
        object->SetActive(true);
        return view;
    }

    // Loads the screens scene and runs until its views are injected.
    void LoadScreens() {
        auto load = engine::SceneManager::LoadSceneFileAsync(std::filesystem::path(GAME_TEST_DATA_DIR) / "Arvix" /
                                                             "UI" / "content" / "screens.json");
        // One frame finishes the load and the next one injects the views. The traces are attached
        // between the two, or the Init notes would be lost.
        RunFrames(1);
        ASSERT_TRUE(load->isDone());
        ASSERT_FALSE(load->failed()) << load->error();
        // A root not named Pause is taken for the menu, so a further root object in the scene
        // could overwrite that pointer.
        for (GameObject* object : load->result().scene.GetRootGameObjects())
            (object->name() == "Pause" ? pause : menu) = object->GetComponent<FadingScreenView>();
        ASSERT_NE(pause, nullptr);
        ASSERT_NE(menu, nullptr);
        pause->trace = menu->trace = &trace;
        EXPECT_FALSE(Ui().IsLoaded()) << "registration waits for injection";
        RunFrames(1);
    }

    UiRoot* root = nullptr;
    FadingScreenView* pause = nullptr;
    FadingScreenView* menu = nullptr;
    Trace trace;
};

TEST_F(ScreenViews, ASceneScreenRegistersBeforeItsInit) {
    MakeRoot();
    LoadScreens();
    // Init notes "registered" when the service already gives this object as the root of its
    // screen, so the text itself proves the order.
    EXPECT_EQ(trace, (Trace{"Pause.Init registered", "Menu.Init registered"}));
    EXPECT_TRUE(Ui().IsLoaded());
    EXPECT_EQ(Ui().GetScreenRootGO(kPause), pause->gameObject());
    EXPECT_EQ(Ui().GetScreenRootGO(kMenu), menu->gameObject());
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Closed);
    EXPECT_EQ(pause->Canvas(), pause->gameObject()->GetComponent<engine::Canvas>());
    EXPECT_EQ(pause->Screen(), kPause);
}

TEST_F(ScreenViews, ShowAndCloseRunThroughTheViewWhileTheCanvasGroupFollows) {
    MakeRoot();
    LoadScreens();
    trace.clear();
    Trace seen; // what the rest of the game hears, with the state at that moment
    engine::Subscription shown = Ui().OnScreenShown().Subscribe(
        [&](const ArScreen& s) { seen.push_back("shown " + std::string(engine::EnumName(Ui().GetScreenState(s)))); });
    engine::Subscription closed = Ui().OnScreenClosed().Subscribe(
        [&](const ArScreen& s) { seen.push_back("closed " + std::string(engine::EnumName(Ui().GetScreenState(s)))); });
    // Read from a child, so the values include what the canvas group on the parent passes down.
    engine::GameObject* resume = pause->gameObject()->transform()->GetChild(0)->gameObject();
    auto effective = [&] { return engine::CanvasGroup::Effective(*resume); };

    Ui().ShowScreen(kPause);
    EXPECT_EQ(pause->State(), ArScreenState::Showing);
    // Two frames must end inside the fade, and the eight after them must outlast it. A change to
    // the fade durations or the frame step can upset these counts.
    RunFrames(2);
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Showing) << "the view has not reported back";
    EXPECT_GT(effective().alpha, 0.0f);
    EXPECT_LT(effective().alpha, 1.0f);
    EXPECT_FALSE(effective().interactable);
    RunFrames(8);
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Shown);
    EXPECT_FLOAT_EQ(effective().alpha, 1.0f);
    EXPECT_TRUE(effective().interactable);
    EXPECT_TRUE(effective().blocksHits);

    pause->CloseScreen(); // a pop-up can close itself
    // The state changes within the call, before a frame runs, while Closed has to wait for the
    // fade to report back.
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Closing);
    EXPECT_FALSE(effective().interactable) << "not interactable from the start of the close";
    RunFrames(1);
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Closing);
    EXPECT_LT(effective().alpha, 1.0f);
    RunFrames(5);
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Closed);
    EXPECT_FLOAT_EQ(effective().alpha, 0.0f);

    EXPECT_EQ(trace,
              (Trace{"Pause.OnShowScreen", "Pause.OnScreenShown", "Pause.OnCloseScreen", "Pause.OnScreenClosed"}))
        << "the Menu view hears nothing of the Pause screen";
    EXPECT_EQ(seen, (Trace{"shown Shown", "closed Closed"}));
    EXPECT_EQ(Ui().GetScreenState(kMenu), ArScreenState::Closed);
}

TEST_F(ScreenViews, AViewsDestructionLeavesAnotherViewsRegistrationOfTheSameScreen) {
    MakeRoot();
    FadingScreenView* first = AddScreen("First", kPause);
    FadingScreenView* second = AddScreen("Second", kPause);
    RunFrames(1);
    ASSERT_EQ(Ui().GetScreenRootGO(kPause), second->gameObject()) << "the later registration replaces the root";
    // Shown is set by hand because registering and unregistering both leave Closed, so a wrong
    // Unregister by the first view would be visible.
    Ui().ScreenShownCallback(kPause);

    // The registered root is no longer this view's object, so its teardown must leave the entry
    // alone.
    engine::Destroy(first->gameObject());
    RunFrames(1);
    EXPECT_EQ(Ui().GetScreenRootGO(kPause), second->gameObject());
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Shown);

    engine::Destroy(second->gameObject());
    RunFrames(1);
    EXPECT_EQ(Ui().GetScreenRootGO(kPause), nullptr);
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Closed);
    trace.clear();
    Ui().ShowScreen(kPause);
    EXPECT_TRUE(trace.empty()) << "destroyed views hear nothing";
}

TEST_F(ScreenViews, InjectingAViewAgainRegistersAgainWithoutDoublingItsHandlers) {
    MakeRoot();
    FadingScreenView* view = AddScreen("Pause", kPause);
    RunFrames(1);
    Ui().ScreenShownCallback(kPause);
    // Injecting again registers again, which takes the state from Shown back to Closed. A second
    // set of subscriptions would put OnCloseScreen into the trace twice.
    Arvix::Core::ArContextRoot::Container()->Inject(view);
    EXPECT_EQ(Ui().GetScreenState(kPause), ArScreenState::Closed);
    trace.clear();
    Ui().CloseScreen(kPause);
    EXPECT_EQ(trace, Trace{"Pause.OnCloseScreen"});
}

TEST_F(ScreenViews, QuittingDoesNotUnregister) {
    MakeRoot();
    LoadScreens();
    Ui().ScreenShownCallback(kPause);
    // Starts as Closed so that the test also fails if the hook does not run.
    ArScreenState atTeardown = ArScreenState::Closed;
    // The screens scene was loaded last, so it goes first, while the service still lives.
    root->onDestroy = [&] { atTeardown = Ui().GetScreenState(kPause); };
    engine::Application::Quit();
    RunFrames(1);
    EXPECT_EQ(atTeardown, ArScreenState::Shown);
}

TEST_F(ScreenViews, AViewOutlivingItsContextLeavesTheGoneServiceAlone) {
    MakeRoot();
    FadingScreenView* view = AddScreen("Pause", kPause);
    RunFrames(1);
    // The service lives inside the root and goes with it, so the view's own teardown has no
    // service left to unregister from.
    engine::Destroy(root->gameObject());
    RunFrames(1);
    ASSERT_EQ(Arvix::Core::ArContextRoot::Container(), nullptr);
    engine::Destroy(view->gameObject());
    RunFrames(1); // the sanitizer build catches any use of the freed service here
}

TEST_F(ScreenViews, WithoutAServiceTheViewIsReportedAndStaysInert) {
    MakeRoot(/*bindService=*/false);
    engine::LogCapture log;
    FadingScreenView* view = AddScreen("Pause", kPause);
    RunFrames(1);
    EXPECT_TRUE(log.Contains("no IArUIService", engine::LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(log.Contains("'Pause'", engine::LogLevel::Error));
    // With no service to go through, these calls must return without changing the state.
    view->ShowScreen();
    view->ScreenShownCallback();
    EXPECT_EQ(view->State(), ArScreenState::Closed);
    EXPECT_FALSE(Ui().IsLoaded());
}

TEST(UiRootCopy, CarriesEveryAuthoredFieldAndAFreshService) {
    // This test does not use the fixture, so it sets up an engine of its own.
    testing_support::ScopedEngine engine;
    testing_support::ExpectCopyCarriesDescribedFields<ui_fixtures::UiRoot>();
}

} // namespace
