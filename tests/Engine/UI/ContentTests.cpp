/*
 * These tests load user interface content from the test data folder and check it through the real
 * lookup, layout and input code. SetUp points the asset index at that folder, the menu scene is
 * loaded from its file, and objects are then found by name or hit by screen position. Both the
 * scene's authored values and copies made from a template are covered.
 */
#include "UiTest.h"

#include <filesystem>

#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"

namespace ui_test {
namespace {

const std::filesystem::path kContent = std::filesystem::path(GAME_TEST_DATA_DIR) / "UI" / "content";

class Content : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::AssetIndex::SetContentRoot(kContent);
    }
    // A failed load is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value; the caller then goes on with whatever scene it got.
    static engine::Scene LoadMenu() {
        engine::Scene scene;
        std::string error;
        EXPECT_TRUE(engine::SceneManager::LoadSceneFileNow(kContent / "scenes" / "menu.json", scene, error)) << error;
        return scene;
    }
    // A root is matched by its own name, and anything deeper by a path relative to its root,
    // without the root's name. The first match in root order wins, and null means no match.
    static GameObject* Find(engine::Scene scene, std::string_view path) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (root->name() == path) return root;
            if (engine::Transform* found = root->transform()->Find(path)) return found->gameObject();
        }
        return nullptr;
    }
};

TEST_F(Content, AnInterfaceLoadsFromASceneFileAndItsButtonRunsTheAuthoredCalls) {
    engine::LogCapture log;
    const engine::Scene scene = LoadMenu();

    // Bad fields are named with their path, and keep their defaults.
    const std::string all = log.Joined();
    // The load succeeds in spite of these fields, so one bad value does not cost the rest of the
    // scene.
    EXPECT_NE(all.find("objects[3].components[0].sizeDelta"), std::string::npos) << all;
    EXPECT_NE(all.find("objects[3].components[0].pivt: RectTransform has no field 'pivt'"), std::string::npos) << all;
    EXPECT_NE(all.find("objects[3].components[1].interactable"), std::string::npos) << all;
    GameObject* sound = Find(scene, "Sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetComponent<engine::RectTransform>()->sizeDelta, Vector2(100, 100));
    auto* toggle = sound->GetComponent<engine::Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(toggle->interactable);
    GameObject* play = Find(scene, "Play");
    ASSERT_NE(play, nullptr);
    // The toggle's graphic was authored as a reference to another object, and must resolve to the
    // image in this same scene.
    EXPECT_EQ(toggle->graphic.get(), play->GetComponent<engine::UiImage>());

    // Anchored to the bottom-right corner: x [140, 190), y [10, 30) on the 200 x 100 screen.
    EXPECT_EQ(HitName(141, 11), "Play");
    EXPECT_EQ(HitName(139, 11), "-");
    GameObject* lamp = Find(scene, "Lamp");
    ASSERT_TRUE(lamp->activeSelf());
    Press(0, 150, 20);
    Release(0, 150, 20);
    // The press and release are only queued until a frame runs, so the lamp can change no earlier
    // than here.
    Frame();
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(Content, ACopyOfATemplateIsLaidOutAsAuthoredUnlessGivenItsOwnPlacement) {
    GameObject* canvas = Find(LoadMenu(), "Canvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* badge = engine::Prefabs::Get("c2a9e4d1-7f3b-4e58-9a06-1d8b5c3e7f92");
    ASSERT_NE(badge, nullptr);
    // With false the copy keeps its authored local placement under the new parent, which puts its
    // left edge between x 4 and x 6.
    engine::Instantiate(badge, canvas->transform(), false)->SetName("Plain");
    // This overload takes a position, which replaces the authored one: the left edge now lies
    // between x 69 and x 71.
    engine::Instantiate(badge, engine::Vector3(70, 60, 0), engine::Quaternion::identity, canvas->transform())
        ->SetName("Placed");
    EXPECT_EQ(HitName(6, 6), "Plain");
    EXPECT_EQ(HitName(4, 6), "-");
    EXPECT_EQ(HitName(71, 61), "Placed");
    EXPECT_EQ(HitName(69, 61), "-");
}

} // namespace
} // namespace ui_test
