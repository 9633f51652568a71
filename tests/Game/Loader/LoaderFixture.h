#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/RemoteConfigResponse.h"
#include "Support/EngineTest.h"
#include "Tq/Async/UnityLoops.h"

namespace loader_tests {

inline const std::filesystem::path kContent = std::filesystem::path(GAME_TEST_DATA_DIR) / "Loader" / "content";
inline constexpr const char* kDevelopmentId = "ed69739b-2931-4dac-a8d1-37b6593c8359";
inline constexpr const char* kProductionId = "c9676aef-fc08-49d5-8842-b1d249b6a2c0";

// A clean engine, SDK, preference store and async loop per test, with its own data folder and
// the small test content (a loader scene and a context stand-in).
class LoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Game::RegisterGameTypes();
        Game::StartAsyncLoops();
        Game::RemoteConfigResponse::SetInstance(nullptr);
        std::vector<std::string> problems;
        ASSERT_TRUE(engine::AssetIndex::Build(kContent, problems));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("loader-tests-") + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override {
        // Lets started loads and unloads finish: a routine left waiting on an operation that the
        // engine's end drops would never be freed.
        for (int frame = 0; frame < 60 && engine::AsyncScheduler::PendingCount() > 0; ++frame) RunFrames(1);
        Game::RemoteConfigResponse::SetInstance(nullptr);
        EngineTest::TearDown();
        std::filesystem::remove_all(dataDir);
    }

    static engine::SdkSettings Settings() {
        engine::SdkSettings settings;
        settings.environments = {{"development", kDevelopmentId}, {"production", kProductionId}};
        return settings;
    }
    void StartSdk(engine::SdkSettings settings = Settings()) { engine::Sdk::Start(std::move(settings), dataDir); }
    void WriteRemoteDocument(const std::string& name = "remote-config.json") const {
        std::ofstream(dataDir / name) << R"({"settings_remote": {"InterAdsCooldown": 45}})";
    }

    // Builds the loader scene now and makes it the active scene, as start-up does.
    engine::Scene LoadLoaderScene(const std::filesystem::path& file = kContent / "scenes" / "loader-test.json") {
        engine::Scene scene;
        std::string error;
        EXPECT_TRUE(engine::SceneManager::LoadSceneFileNow(file, scene, error)) << error;
        engine::SceneManager::SetActiveScene(scene);
        return scene;
    }

    // The first object of the scene with the name, depth first; null when there is none.
    static engine::GameObject* Find(engine::Scene scene, std::string_view name) {
        for (engine::GameObject* root : scene.GetRootGameObjects())
            if (engine::GameObject* found = FindBelow(root->transform(), name)) return found;
        return nullptr;
    }
    static engine::GameObject* FindBelow(engine::Transform* transform, std::string_view name) {
        if (transform->gameObject()->name() == name) return transform->gameObject();
        for (engine::Transform* child : transform->children())
            if (engine::GameObject* found = FindBelow(child, name)) return found;
        return nullptr;
    }

    // The object of that name in any loaded scene.
    static engine::GameObject* FindLoaded(std::string_view name) {
        for (engine::Scene scene : engine::SceneRegistry::LoadedScenes())
            if (engine::GameObject* found = Find(scene, name)) return found;
        return nullptr;
    }

    static std::size_t CallCount(std::string_view sdk, std::string_view call) {
        return engine::SdkJournal::EntriesOf(sdk, call).size();
    }

    std::filesystem::path dataDir;
};

} // namespace loader_tests
