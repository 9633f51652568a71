/*
 * Checks two scene views that act on their own game object: one shows or hides it with the current
 * screen, the other removes it when a level or sub-level unloads. Each test runs a frame first, so
 * that the views are injected before a screen or event reaches them.
 */
#include "Arvix/Generated/ArScreens.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Views/Game/AutoDestroyOnLevelUnloadView.h"
#include "Game/Views/Game/TutorialObjectView.h"
#include "GameViewsFixture.h"

namespace {

using namespace game_views_test;
using Arvix::Generated::ArScreens;

using SceneViews = GameViewsTest;

TEST_F(SceneViews, TutorialObjectsShowOnlyWithTheGameScreen) {
    engine::GameObject* first = AddView<Game::TutorialObjectView>("Hint 1")->gameObject();
    engine::GameObject* second = AddView<Game::TutorialObjectView>("Hint 2")->gameObject();
    RunFrames(1);
    root->ui.ShowScreen(ArScreens::Screens_x_Levels_Map);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    root->ui.ShowScreen(ArScreens::Screens_x_Game);
    // The objects were inactive when the screen changed, so the views must go on listening while
    // hidden.
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
}

TEST_F(SceneViews, EitherUnloadRemovesLevelObjects) {
    for (bool subLevel : {true, false}) {
        SCOPED_TRACE(subLevel ? "sub-level unload" : "level unload");
        TearDown();
        SetUp();
        // A Ref turns false once its object is destroyed, which a raw pointer could not show.
        engine::Ref<engine::GameObject> a = AddView<Game::AutoDestroyOnLevelUnloadView>("A")->gameObject();
        engine::Ref<engine::GameObject> b = AddView<Game::AutoDestroyOnLevelUnloadView>("B")->gameObject();
        engine::Ref<engine::GameObject> other = engine::GameObject::Create("Other");
        RunFrames(1);
        (subLevel ? root->levels.subLevelUnload : root->levels.levelUnload).Raise(0);
        RunFrames(1);
        EXPECT_FALSE(a);
        EXPECT_FALSE(b);
        EXPECT_TRUE(other);
        // Gone views are no longer called.
        root->levels.subLevelUnload.Raise(0);
        root->levels.levelUnload.Raise(0);
    }
}

} // namespace
