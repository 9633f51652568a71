#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Core/ArDebug.h"
#include "Arvix/Generated/ArScenes.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Ecs/IDestroySystem.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Context/ContextRoot.h"
#include "Game/Context/ContextTypes.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/GameSettings.h"
#include "Support/AsyncTest.h"
#include "Support/ContentTest.h"

namespace context_test {

using Trace = std::vector<std::string>;

// An interface nothing in the context implements.
class IUnboundService : public virtual Arvix::Core::IArService {};

// A system that writes its steps into a trace and keeps what it was injected.
class TraceSystem : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    TraceSystem(std::string label_, Trace* trace_) : label(std::move(label_)), trace(trace_) {}

    std::string label;
    Trace* trace;
    bool fail = false;
    std::function<void(TraceSystem&)> onRun;

    ecs::World* world = nullptr;
    Game::IInputService* input = nullptr;
    Game::GravityService* gravity = nullptr;
    Game::GameSettings* gameSettings = nullptr;
    IUnboundService* unbound = nullptr;
    engine::RootObject* anyBinding = nullptr; // every binding fits: the first bound wins

    void Inject(ecs::Injector& injector) override {
        injector.Slot(world);
        injector.Slot(input);
        injector.Slot(gravity);
        injector.Slot(gameSettings);
        injector.Slot(unbound);
        injector.Slot(anyBinding);
    }
    void Init() override { trace->push_back(label + ".Init"); }
    void Run() override {
        trace->push_back(label + ".Run");
        if (fail) throw std::runtime_error("refused");
        if (onRun) onRun(*this);
    }
    void Destroy() override { trace->push_back(label + ".Destroy"); }
};

// The real context scene of the game's content, loaded headless.
class ContextTest : public testing_support::ContentTestOf<testing_support::AsyncTest> {
protected:
    void SetUp() override {
        ContentTestOf::SetUp();
        Game::RegisterGameTypes();
        Game::RegisterContextTypes();
        Game::SystemRegistry::Global().Clear();
    }
    void TearDown() override {
        Game::SystemRegistry::Global().Clear();
        EngineTest::TearDown();
    }

    // Registers a TraceSystem under a schedule name; the last one made is kept in `systems`.
    TraceSystem*& Register(const std::string& name) {
        TraceSystem*& slot = systems[name];
        Game::SystemRegistry::Global().Register(name, [this, name, &slot] {
            auto system = std::make_unique<TraceSystem>(name, &trace);
            slot = system.get();
            return system;
        });
        return slot;
    }

    // Loads the context scene and runs frames until Init has finished (the UI scene is open), so
    // no start-up work is left waiting when the test ends.
    Game::ContextRoot* LoadContext() {
        Game::ContextRoot* root = LoadContextScene();
        if (!root) return nullptr;
        auto* scenes = Arvix::Core::ArContextRoot::Container()->Resolve<Arvix::Scenes::IArScenesService>();
        for (int frame = 0; frame < 10 && !scenes->IsLoaded(Arvix::Generated::ArScenes::General_x_UI); ++frame)
            RunFrames(1);
        EXPECT_TRUE(scenes->IsLoaded(Arvix::Generated::ArScenes::General_x_UI)) << "start-up did not finish";
        return root;
    }

    // Loads the context scene only: its root has bound everything, and Init runs at the next frame.
    Game::ContextRoot* LoadContextScene() {
        std::string error;
        const bool loaded =
            engine::SceneManager::LoadSceneFileNow(std::filesystem::path(GAME_CONTENT_DIR) / "scenes" / "context.json",
                                                   scene, error);
        EXPECT_TRUE(loaded) << error;
        if (!loaded) return nullptr;
        for (engine::GameObject* object : scene.GetRootGameObjects())
            if (auto* root = object->GetComponent<Game::ContextRoot>()) return root;
        ADD_FAILURE() << "the context scene holds no ContextRoot";
        return nullptr;
    }

    Trace trace;
    std::map<std::string, TraceSystem*> systems;
    engine::Scene scene;
};

} // namespace context_test
