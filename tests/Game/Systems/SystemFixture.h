#pragma once

// A small world for the game's systems: a context root that binds the worlds, gravity, input and
// time services and the three settings assets, a physics-step list and a frame list run by the
// main loop the way the game's context root runs them, and helpers that build bodies and convert
// them into entities through their authoring components.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArWorldsService.h"
#include "Ecs/Systems.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Reflection/Json.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/InputService.h"
#include "Game/Services/TimeService.h"
#include "Game/Settings/GameSettings.h"
#include "Game/Settings/InputSettings.h"
#include "Game/Settings/PlayerPhysicsSettings.h"
#include "Support/EngineTest.h"

namespace system_test {

// Binds what the systems are injected with. The input service reads no keyboard: a test sets
// its axes through SystemTest::SetInput.
class Root : public engine::ComponentOf<Root, Arvix::Core::ArContextRoot> {
public:
    Root() : input([](std::string_view) { return 0.0f; }) {}
    Root(const Root& other) : ComponentOf(other), input([](std::string_view) { return 0.0f; }) {}

    Arvix::ECS::ArWorldsService worlds;
    Game::GravityService gravity;
    Game::InputService input;
    Game::TimeService time;
    Game::PlayerPhysicsSettings physics;
    Game::GameSettings game;
    Game::InputSettings inputSettings;

    // Further bindings a test needs (set before the fixture creates the root, cleared after).
    static inline std::function<void(Arvix::Core::ArContainer&)> ExtraBindings;

protected:
    void PreInit() override {}
    void Setup(Arvix::Core::ArContainer& container) override {
        container.Bind<Arvix::ECS::IArWorldsService>(&worlds);
        container.Bind<Game::IInputService>(&input);
        container.Bind<Game::IGravityService>(&gravity);
        container.Bind<Game::ITimeService>(&time);
        container.Bind(&physics);
        container.Bind(&game);
        container.Bind(&inputSettings);
        if (ExtraBindings) ExtraBindings(container);
    }
    void Init(Arvix::Core::IArContainer&) override {}
};

// Runs the physics-step list in each fixed step (before the simulation, as the game does) and
// the input update and the frame list each frame.
class Driver : public engine::ComponentOf<Driver> {
public:
    std::function<void()> step;
    std::function<void()> frame;
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void OnStep() override {
        if (step) step();
    }
    void OnFrame() override {
        if (frame) frame();
    }
};

class SystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Game::RegisterGameTypes();
        root = engine::GameObject::Create("Context")->AddComponent<Root>();
        fixed = std::make_unique<ecs::Systems>(World());
        frame = std::make_unique<ecs::Systems>(World());
    }
    void TearDown() override {
        Root::ExtraBindings = nullptr;
        if (fixed) fixed->Destroy();
        if (frame) frame->Destroy();
        fixed.reset();
        frame.reset();
        EngineTest::TearDown();
    }

    ecs::World& World() { return root->worlds.Default(); }

    // Settings assets from JSON, as content gives them; fields not named keep their defaults.
    void Physics(const char* json) { ReadInto(json, root->physics, "physics.json"); }
    void Game(const char* json) { ReadInto(json, root->game, "game.json"); }

    template <class S, class... Args>
    S& AddFixed(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& result = *system;
        fixed->Add(std::move(system));
        return result;
    }
    template <class S, class... Args>
    S& AddFrame(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& result = *system;
        frame->Add(std::move(system));
        return result;
    }
    // Injects the bindings, initialises both lists and lets the main loop run them.
    void Start() {
        for (ecs::Systems* list : {fixed.get(), frame.get()}) {
            list->SetErrorHandler([](const std::string& system, std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << system << " threw: " << e.what();
                }
            });
            list->Inject(root->input);
            list->Inject(root->gravity);
            list->Inject(root->time);
            list->Inject(root->physics);
            list->Inject(root->game);
            list->Inject(root->inputSettings);
            for (const ecs::Injectable& offer : offers) list->Inject(offer);
            list->ProcessInjects();
        }
        fixed->Init();
        frame->Init();
        auto* driver = engine::GameObject::Create("Driver")->AddComponent<Driver>();
        driver->step = [this] { fixed->Run(); };
        driver->frame = [this] {
            root->input.Update();
            frame->Run();
        };
    }
    // Offers one more object to both lists' injection (before Start).
    template <class T>
    void Offer(T& object) {
        offers.push_back(ecs::Injectable::Of(object));
    }

    // Runs only the physics-step list once, without simulating.
    void RunFixedOnce() { fixed->Run(); }
    void RunFrameListOnce() { frame->Run(); }

    // The input the systems read from now on (the on-screen controls' values, applied at once).
    void SetInput(float horizontal, float vertical = 0.0f) {
        root->input.SetHorizontalAxis(horizontal);
        root->input.SetVerticalAxis(vertical);
        root->input.Update();
    }

    // A dynamic ball of the given radius; give it authoring components and Convert it.
    engine::GameObject* Ball(engine::Vector2 position, float radius = 0.5f, const std::string& name = "Ball") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({position.x, position.y, 0.0f});
        object->AddComponent<engine::Rigidbody2D>();
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return object;
    }
    // A box without a body (static ground) of the given size, centred at the position.
    engine::GameObject* Ground(engine::Vector2 position, engine::Vector2 size, float angleDegrees = 0.0f,
                               const std::string& name = "Ground") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({position.x, position.y, 0.0f});
        object->transform()->SetEulerAngles({0.0f, 0.0f, angleDegrees});
        object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return object;
    }
    // Gives the object its entity: adds an ArEntity and injects the object, which runs every
    // authoring converter it carries. Add the converters first.
    ecs::Entity Convert(engine::GameObject* object) {
        auto* view = object->GetComponent<Arvix::ECS::ArEntity>();
        if (!view) view = object->AddComponent<Arvix::ECS::ArEntity>();
        Arvix::Core::ArContextRoot::Container()->Inject(object, true);
        EXPECT_TRUE(World().IsAlive(view->Entity())) << object->name() << " has no entity";
        return view->Entity();
    }

    Root* root = nullptr;
    std::unique_ptr<ecs::Systems> fixed;
    std::unique_ptr<ecs::Systems> frame;
    std::vector<ecs::Injectable> offers;

private:
    template <class T>
    static void ReadInto(const char* json, T& target, const char* file) {
        engine::ReadContext context(file);
        engine::Read(boost::json::parse(json), target, context);
        EXPECT_FALSE(context.HasErrors()) << file << ": " << json;
    }
};

} // namespace system_test
