// The screen and pop-up bases and the loading curtain against the real screens service.
#include <gtest/gtest.h>

#include "Arvix/Core/ArContainer.h"
#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/CoreTypes.h"
#include "Arvix/UI/ArUIService.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimationTypes.h"
#include <boost/json/parse.hpp>
#include "Engine/Reflection/Json.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Views/UI/Core/PopUpView.h"
#include "Game/Views/UI/Core/ScreenView.h"
#include "Game/Views/UI/Screens/LoadingPopupView.h"
#include "Game/Views/UI/Screens/PausePopupView.h"
#include "Game/Views/UI/UiViewTypes.h"
#include "Engine/UI/UiTest.h"
#include "Game/Views/UI/Widgets/ChallengeViews.h"
#include "Support/CopyCheck.h"
#include "Support/ContentTest.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/NodeCanvas/ArNodeCanvasOwnerView.h"
#include "Game/Views/Debug/DebugCommandViews.h"
#include "Game/Views/Game/AmplitudeUserPropertyView.h"
#include "Game/Views/Game/AutoDestroyOnLevelUnloadView.h"
#include "Game/Views/Game/TutorialObjectView.h"
#include "Game/Views/UI/Core/ButtonView.h"
#include "Game/Views/UI/Screens/Game/DynamicGameButtonView.h"
#include "Game/Views/UI/Screens/Game/DynamicGameControlsView.h"
#include "Game/Views/UI/Screens/Game/StaticJumpControlsView.h"
#include "Game/Views/UI/Screens/Game/StaticMovementGameControlsView.h"
#include "Game/Views/UI/Screens/GameScreenView.h"
#include "Game/Views/UI/Screens/LevelsMapScreenView.h"
#include "Game/Views/UI/Screens/ResultScreenView.h"
#include "Engine/Core/NotCopied.h"
#include "Game/Views/UI/Screens/WinScreenView.h"
#include "Game/Views/UI/Widgets/ActiveLevelTextWidgetView.h"
#include "Game/Views/UI/Widgets/ApplesWidgetView.h"
#include "Game/Views/UI/Widgets/BridgeElementView.h"
#include "Game/Views/UI/Widgets/CoinCounterView.h"
#include "Game/Views/UI/Widgets/HealthWidgetView.h"
#include "Game/Views/UI/Widgets/LevelProgressView.h"
#include "Game/Views/UI/Widgets/LevelWidgetView.h"
#include "Game/Views/UI/Widgets/PlayerWidgetView.h"
#include "Game/Views/UI/Widgets/SoundSwitchViews.h"

namespace {

using Arvix::Types::ArScreen;
using Arvix::UI::ArScreenState;

// Each id and name pair is used on both sides of a test: SetScreen writes it into a view, and the
// same constant is passed to ShowScreen, CloseScreen and GetScreenState, so the service and the
// view agree on the screen.
const ArScreen kLoading("2b47355a-da0f-4b89-8122-a0d7945f28af", "Pop Ups/Loading");
const ArScreen kPopUp("bdfa5e10-3a99-4f20-9cf4-8d0ba9a286db", "Pop Ups/Pause");
const ArScreen kScreen("8fee0a55-65eb-4f4e-951a-f508cbc8b653", "Screens/Levels Map");

// The smallest context root that can serve views. It binds a real ArUIService under its interface
// and leaves the other start-up steps empty, so a test can drive the service directly and watch
// what the views do.
class UiRoot : public engine::ComponentOf<UiRoot, Arvix::Core::ArContextRoot> {
public:
    // A copy owns a fresh service.
    struct Services {
        Arvix::UI::ArUIService ui;
    };
    engine::NotCopied<Services> services;

    // Nothing is listed as a member, so services stays out of the described fields that a copy is
    // checked for.
    BOOST_DESCRIBE_CLASS(UiRoot, (Arvix::Core::ArContextRoot), (), (), ())

protected:
    void PreInit() override {}
    // The container gets the address of this root's own member, so calls a test makes on
    // root->services.ui act on the very object that was bound.
    void Setup(Arvix::Core::ArContainer& container) override { container.Bind<Arvix::UI::IArUIService>(&services.ui); }
    void Init(Arvix::Core::IArContainer&) override {}
};

// A plain screen and pop-up with their settings.
class TestScreen : public engine::ComponentOf<TestScreen, Game::ScreenView> {
public:
    // The member lists are empty, but naming the base keeps its described fields within reach of
    // reflection and of the ViewCopy check below.
    BOOST_DESCRIBE_CLASS(TestScreen, (Game::ScreenView), (), (), ())
};
class TestPopUp : public engine::ComponentOf<TestPopUp, Game::PopUpView> {
public:
    BOOST_DESCRIBE_CLASS(TestPopUp, (Game::PopUpView), (), (), ())
};

// Fixture with one live UiRoot. Tests add views with Add, drive them through root->services.ui and
// measure the reaction in frames.
class ScreenViews : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The types are registered before an object is built from them. RegisterTypeOnce is used
        // for the local two because SetUp runs again for each test in the same process.
        Game::RegisterUiViewTypes();
        Arvix::Core::RegisterTypeOnce<TestScreen>("TestScreen");
        Arvix::Core::RegisterTypeOnce<TestPopUp>("TestPopUp");
        engine::GameObject* object = engine::GameObject::Create("Context");
        // The object stays inactive until the root component is on it, so activation finds a
        // complete context. This comes before the views of a test, which are added later through
        // Add.
        object->SetActive(false);
        root = object->AddComponent<UiRoot>();
        object->SetActive(true);
    }

    // Builds a view in the order its start-up needs: inactive object, CanvasGroup, view, screen
    // identity, the test's own settings, and then activation. Anything configure sets or adds,
    // such as durations or an Animator, is therefore in place before the view becomes active. The
    // two frames at the end let it settle before the test measures.
    template <class View>
    View* Add(const ArScreen& screen, auto&& configure) {
        engine::GameObject* object = engine::GameObject::Create("Screen");
        object->SetActive(false);
        object->AddComponent<engine::CanvasGroup>();
        View* view = object->AddComponent<View>();
        SetScreen(*view, screen);
        configure(*view, *object);
        object->SetActive(true);
        RunFrames(2);
        return view;
    }
    // Fills the view's _screen field by name through the JSON reader, as scene data would. For
    // kPopUp the text ends in "name": "Pop Ups/Pause"}}. The id and name are pasted in unescaped,
    // so they must not contain quotes or backslashes.
    static void SetScreen(Arvix::UI::ArScreenView& view, const ArScreen& screen) {
        engine::ReadContext context("screen");
        // The cast makes the reader work from ArScreenView's description, so one helper serves
        // screens and pop-ups alike.
        engine::Read(boost::json::parse(R"({"_screen": {"id": ")" + screen.Id_() + R"(", "name": ")" + screen.Name_() +
                                        R"("}})"),
                     static_cast<Arvix::UI::ArScreenView&>(view), context);
        // A fatal failure here leaves SetScreen alone; Add carries on, and the test is still
        // marked as failed.
        ASSERT_FALSE(context.HasErrors());
    }
    ArScreenState State(const ArScreen& screen) { return root->services.ui.GetScreenState(screen); }
    // Frames of 1/60 s until the state is reached; the seconds it took.
    float SecondsUntil(const ArScreen& screen, ArScreenState state, int limit = 240) {
        // The state is checked before a frame is run, so a state already reached gives 0 and one
        // reached after 15 frames gives 0.25. With the default limit the last check comes after
        // 240 frames, or 4 seconds.
        for (int frame = 0; frame <= limit; ++frame) {
            if (State(screen) == state) return static_cast<float>(frame) / 60.0f;
            RunFrames(1);
        }
        // No real duration is negative, so ASSERT_GE against 0 tells a timeout from a state that
        // was reached at once.
        return -1.0f;
    }

    UiRoot* root = nullptr;
};

TEST_F(ScreenViews, AScreenCountsAsClosedWhenItsFadeBeginsAPopUpOnlyOnceFadedEvenWhilePaused) {
    // With the scale at zero, scaled time stands still, so a fade that finishes below must be
    // running on unscaled time.
    engine::Time::SetScale(0.0f);
    auto* screen = Add<TestScreen>(kScreen, [](TestScreen& view, engine::GameObject&) { view.closeDuration = 0.5f; });
    auto* popup = Add<TestPopUp>(kPopUp, [](TestPopUp& view, engine::GameObject&) {
        view.showDuration = 0.25f;
        view.delay = 0.5f;
        view.closeDuration = 0.25f;
    });
    EXPECT_EQ(popup->Group()->alpha, 0.0f);
    EXPECT_FALSE(popup->Group()->blocksHits);

    root->services.ui.ShowScreen(kPopUp);
    // The tolerance of 0.034 s is about two frames of 1/60 s, which leaves room for the frame a
    // request is picked up in and the frame its end is reported in.
    EXPECT_NEAR(SecondsUntil(kPopUp, ArScreenState::Shown), 0.25f, 0.034f) << "fades on unscaled time";
    EXPECT_EQ(popup->Group()->alpha, 1.0f);
    EXPECT_TRUE(popup->Group()->blocksHits);
    root->services.ui.CloseScreen(kPopUp);
    EXPECT_FALSE(popup->Group()->blocksHits) << "a closing pop-up takes no pointer at once";
    // The 0.5 s delay and the 0.25 s fade add up: a pop-up is reported closed only after both,
    // about 45 frames after the request.
    EXPECT_NEAR(SecondsUntil(kPopUp, ArScreenState::Closed), 0.75f, 0.034f);
    EXPECT_EQ(popup->Group()->alpha, 0.0f);

    root->services.ui.ShowScreen(kScreen);
    ASSERT_GE(SecondsUntil(kScreen, ArScreenState::Shown), 0.0f);
    root->services.ui.CloseScreen(kScreen);
    // The fade lasts 0.5 s, or 30 frames, so a report within one frame can't have waited for it.
    // The alpha check that follows shows the fade is still under way.
    EXPECT_LE(SecondsUntil(kScreen, ArScreenState::Closed), 1.0f / 60.0f) << "closed as its fade starts";
    EXPECT_GT(screen->Group()->alpha, 0.0f) << "and still fading";
    // The scale belongs to the engine and not to a view, so it is put back for whatever runs next.
    engine::Time::SetScale(1.0f);
}

TEST_F(ScreenViews, ReshowingAPopUpInItsClosingDelayCancelsTheClose) {
    auto* popup = Add<TestPopUp>(kPopUp, [](TestPopUp& view, engine::GameObject&) {
        view.showDuration = 0.1f;
        view.delay = 0.5f;
    });
    root->services.ui.ShowScreen(kPopUp);
    ASSERT_GE(SecondsUntil(kPopUp, ArScreenState::Shown), 0.0f);
    root->services.ui.CloseScreen(kPopUp);
    // Ten frames are about 0.17 s, well inside the 0.5 s delay, so the second show arrives before
    // the closing fade has begun.
    RunFrames(10);
    root->services.ui.ShowScreen(kPopUp);
    ASSERT_GE(SecondsUntil(kPopUp, ArScreenState::Shown), 0.0f);
    // About 0.33 s of the delay was left at the second show. Waiting 1.5 s goes well past that
    // point, so a close that was still pending would show up here as a changed state or a lower
    // alpha.
    RunFrames(90);
    EXPECT_EQ(State(kPopUp), ArScreenState::Shown) << "no closed report follows";
    EXPECT_EQ(popup->Group()->alpha, 1.0f);
}

// The ScreenViews fixture run over the game's content, which the curtain needs because its
// animator controller is looked up by asset id.
class LoadingPopup : public testing_support::ContentTestOf<ScreenViews> {
protected:
    void SetUp() override {
        // Runs the ScreenViews set-up first and then indexes the content folder, so both the
        // context root and the assets are ready before a curtain is added.
        ContentTestOf::SetUp();
        engine::RegisterAnimationTypes();
    }
    // The game's curtain: "Show" and "Close" of the shipped controller, unscaled.
    Game::LoadingPopupView* AddLoading(float delay) {
        return Add<Game::LoadingPopupView>(kLoading, [&](Game::LoadingPopupView& view, engine::GameObject& object) {
            view.delay = delay;
            auto* animator = object.AddComponent<engine::Animator>();
            animator->controller.id = "4d8e2b6a-9c1f-4e3a-b7d5-2f6a8c0e1b39";
            // Without this the animator would stand still in the test that sets the time scale to
            // zero, and the shown report would not come.
            animator->unscaledTime = true;
        });
    }
};

TEST_F(LoadingPopup, ReportsShownAfterTheShowStateEvenWithTimeStoppedAndClosedAfterDelayAndClose) {
    engine::Time::SetScale(0.0f);
    Game::LoadingPopupView* popup = AddLoading(0.1f);
    engine::CanvasGroup* group = popup->GetComponent<engine::CanvasGroup>();
    root->services.ui.ShowScreen(kLoading);
    // Checked before a single frame has run: the curtain must cover the view as soon as ShowScreen
    // returns, even though the shown report comes later.
    EXPECT_EQ(group->alpha, 1.0f) << "up at once";
    EXPECT_NEAR(SecondsUntil(kLoading, ArScreenState::Shown), 0.35f, 0.034f);
    EXPECT_TRUE(group->blocksHits);
    root->services.ui.CloseScreen(kLoading);
    EXPECT_FALSE(group->blocksHits);
    // Of the 0.45 s, 0.1 s is the delay passed to AddLoading; the remaining 0.35 s is the closing
    // itself.
    EXPECT_NEAR(SecondsUntil(kLoading, ArScreenState::Closed), 0.45f, 0.034f);
    engine::Time::SetScale(1.0f);
}

// A close that comes while the show delay runs: the late shown report must neither block
// pointers again nor announce the pop-up as shown.
TEST_F(LoadingPopup, AShownReportAfterACloseRequestChangesNothing) {
    Game::LoadingPopupView* popup = AddLoading(0.0f);
    engine::CanvasGroup* group = popup->GetComponent<engine::CanvasGroup>();
    int shown = 0;
    // The callback ignores which screen was reported, so a shown report for any screen would raise
    // the count.
    auto subscription = root->services.ui.OnScreenShown().Subscribe([&](const ArScreen&) { ++shown; });
    root->services.ui.ShowScreen(kLoading);
    // Six frames are 0.1 s, well short of the 0.35 s that the test above measures up to the shown
    // report, so the close request lands while the show is still running.
    RunFrames(6);
    root->services.ui.CloseScreen(kLoading);
    // One second of frames covers the moment at which the late shown report would fall. Each frame
    // is checked because a brief wrong state could be gone again by the end.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        EXPECT_FALSE(group->blocksHits) << "frame " << frame;
        EXPECT_NE(State(kLoading), ArScreenState::Shown) << "frame " << frame;
    }
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(State(kLoading), ArScreenState::Closed);
}

// A copy carries every described field of the view; the views keep their run-time state out of it.
template <class T>
class ViewCopy : public ui_test::UiTest {};

using CopiedViews =
    ::testing::Types<UiRoot, TestScreen, TestPopUp, Game::LoadingPopupView, Game::ChallengeContainerTargetView,
                     Game::ChallengeContainerRemainderView, Game::ChallengeContainerCompleteView,
                     Game::ChallengeCounterView, Arvix::ECS::ArEntity, Arvix::NodeCanvas::ArNodeCanvasOwnerView,
                     Game::AmplitudeUserPropertyView, Game::AutoDestroyOnLevelUnloadView, Game::TutorialObjectView,
                     Game::ButtonView, Game::MusicToggleView, Game::SoundToggleView, Game::GameScreenView,
                     Game::LevelsMapScreenView, Game::PausePopupView, Game::ResultScreenView, Game::WinScreenView,
                     Game::DynamicGameButtonView, Game::DynamicGameControlsView, Game::StaticJumpControlsView,
                     Game::StaticMovementGameControlsView, Game::ActiveLevelTextWidgetView, Game::ApplesWidgetView,
                     Game::BridgeElementView, Game::StarContainerView, Game::CoinCounterView, Game::HealthWidgetView,
                     Game::LevelProgressView, Game::LevelWidgetView, Game::PlayerWidgetView,
                     Game::GlobalDebugCommandsView, Game::LevelsDebugCommandsView, Game::PlayerDebugCommandsView,
                     Game::PlayerDebugInfoCommandsView, Game::ScenesDebugCommandsView, Game::UIDebugCommandsView>;
// Each type in the list becomes a test of its own with a fresh fixture. A new view is covered by
// adding it to CopiedViews.
TYPED_TEST_SUITE(ViewCopy, CopiedViews);

// A view with a field type that Varier has no branch for stops this file from compiling, so a new
// kind of field can't slip through unchecked.
TYPED_TEST(ViewCopy, CarriesEveryAuthoredField) { testing_support::ExpectCopyCarriesDescribedFields<TypeParam>(); }

} // namespace
