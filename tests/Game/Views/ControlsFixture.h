/*
 * Lets a test drive the on-screen controls with pointer input and read what reaches the input
 * service. SetUp registers the view types, installs the facing query and activates a context root
 * that binds the services. A test then loads a scene file, spawns a player if it needs one and
 * advances with Step, after which H and V give the service's two axes.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/UiTest.h"
#include "Game/Enums/Direction.h"
#include "Game/Services/Input/InputService.h"
#include "Game/Settings/InputSettings.h"
#include "Game/Views/UI/Screens/Game/ControlsViewTypes.h"
#include "Game/Views/UI/Screens/Game/DynamicGameControlsView.h"
#include "Game/Views/UI/Screens/Game/PlayerFacing.h"

namespace controls_test {

// Player components that belong to the tests. SetUp instantiates the facing query with them, so a
// view can find a facing without the game's own components.
struct TestPlayer {};
struct TestFacing {
    Game::Direction Direction = Game::Direction::Right;
};

// The context the controls are injected from: the input service, its settings and the worlds.
class ControlsRoot : public engine::ComponentOf<ControlsRoot, Arvix::Core::ArContextRoot> {
public:
    ControlsRoot() = default;
    // A copy owns fresh services.
    ControlsRoot(const ControlsRoot& other) : ComponentOf(other) {}

    // Setup binds these members by address, so whatever is resolved from the container is usable
    // only while this component lives.
    Game::InputService input;
    Game::InputSettings settings;
    Arvix::ECS::ArWorldsService worlds;

protected:
    void PreInit() override {}
    void Setup(Arvix::Core::ArContainer& container) override {
        container.Bind<Game::IInputService>(&input);
        container.Bind<Game::InputSettings>(&settings);
        container.Bind<Arvix::ECS::IArWorldsService>(&worlds);
    }
    void Init(Arvix::Core::IArContainer&) override {}
};

inline const std::filesystem::path kData = std::filesystem::path(GAME_TEST_DATA_DIR) / "Game" / "Input";

// A 1000 x 500 screen (halves split at x = 500), the context root, and a scene file of controls.
class ControlsTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::SetSize(1000, 500);
        Game::RegisterControlsViewTypes();
        Game::DynamicGameControlsView::SetPlayerFacingQuery(&Game::FirstPlayerFacing<TestPlayer, TestFacing>);
        engine::GameObject* object = engine::GameObject::Create("Context");
        // The component is added while the object is inactive, so that root is already assigned
        // when the object is activated.
        object->SetActive(false);
        root = object->AddComponent<ControlsRoot>();
        object->SetActive(true);
    }
    void TearDown() override {
        // The query is static and would outlive the test. Null brings back the default lookup
        // through the game's own player components.
        Game::DynamicGameControlsView::SetPlayerFacingQuery(nullptr);
        UiTest::TearDown();
    }

    // A fatal assertion needs a void function, so a failed load is recorded here with the loader's
    // error text and the test goes on with the returned scene.
    engine::Scene Load(std::string_view file) {
        engine::Scene scene;
        std::string error;
        EXPECT_TRUE(engine::SceneManager::LoadSceneFileNow(kData / file, scene, error)) << error;
        return scene;
    }
    // For each root in turn, the path is compared with the root's name and then looked up below
    // it, so a path to a descendant does not include the root's name. Null if no root has a match.
    static engine::GameObject* Find(engine::Scene scene, std::string_view path) {
        for (engine::GameObject* object : scene.GetRootGameObjects()) {
            if (object->name() == path) return object;
            if (engine::Transform* found = object->transform()->Find(path)) return found->gameObject();
        }
        return nullptr;
    }
    template <class T>
    static T* FindComponent(engine::Scene scene, std::string_view path) {
        engine::GameObject* object = Find(scene, path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    void SpawnPlayer(Game::Direction facing) {
        ecs::World& world = root->worlds.Default();
        ecs::Entity player = world.NewEntity();
        world.Replace<TestPlayer>(player, {});
        world.Replace<TestFacing>(player, {facing});
    }

    // One frame, then the service's per-frame update, as the context root does it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Frame goes first, so that Update sees what the views made of this frame's pointer
            // events.
            Frame();
            root->input.Update();
        }
    }
    float H() const { return root->input.Horizontal().Value; }
    float V() const { return root->input.Vertical().Value; }

    ControlsRoot* root = nullptr;
};

} // namespace controls_test
