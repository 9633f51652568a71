/*
 * Drives the game's context root from scene load to destruction: binding, injection, the two
 * scheduled system lists and their teardown. Start-up builds the lists from the global registry,
 * so a test that wants a system in them calls Register before LoadContext. The systems made this
 * way append their steps to the fixture's trace, which tests clear after start-up and compare with
 * the order they expect. Log messages are checked through LogCapture objects, which have to exist
 * before the call whose messages they should hold.
 */
#include <gtest/gtest.h>

#include "Support/CopyCheck.h"
#include "Support/EngineTest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include "Arvix/Analytics/IArAnalyticsService.h"
#include "Arvix/Core/ArContainer.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/Generated/ArScenes.h"
#include "Arvix/Generated/ArScenesGroups.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Arvix/Types/ArUIDatabase.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Sdk/RemoteConfigDocument.h"
#include "Game/Components/Contact.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Models/IBuildVersion.h"
#include "Game/Models/WorldModel.h"
#include "Game/Services/Ads/AdsService.h"
#include "Game/Services/Gravity/IGravityService.h"
#include "Game/Interfaces/ITimeService.h"
#include "Game/Services/Inventory/BagService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/LevelsDatabase.h"
#include "Game/Services/Levels/LevelsService.h"
#include "Game/Services/Reviews/IReviewService.h"
#include "Game/Settings/DebugSettings.h"
#include "Game/Settings/InputSettings.h"
#include "Game/Settings/PlayerPhysicsSettings.h"
#include "ContextFixture.h"

namespace {

using Arvix::Core::ArContainer;
using Arvix::Core::ArContextRoot;
using context_test::ContextTest;
using context_test::Trace;
using engine::TypeId;

// Loads the scene without running frames, so bindings and injection are checked as they stand
// before Init. The frames run further down then let Init open the UI scene.
TEST_F(ContextTest, ContextSceneBindsEverythingInOrderAndStartsTheServices) {
    // Moves the scale off 1.0 first, so the check for 1.0 below passes only if start-up itself
    // writes the scale; no frame runs in between.
    engine::Time::SetScale(0.0f);
    engine::LogCapture log;
    Game::ContextRoot* root = LoadContextScene();
    ASSERT_NE(root, nullptr);
    // BindingEntries is read from the concrete container, and it lists the bindings in the order
    // they were made.
    auto* container = dynamic_cast<ArContainer*>(ArContextRoot::Container());
    ASSERT_NE(container, nullptr);

    // Position matters as much as presence: entry i is compared with binding i, and a new binding
    // in the context needs a line here at the same place. The container comes first, which is why
    // an injected slot that every binding fits receives the container.
    const std::vector<TypeId> expected = {
        TypeId::Of<Arvix::Core::IArContainer>(),
        TypeId::Of<Game::GameSettings>(),
        TypeId::Of<Game::PlayerPhysicsSettings>(),
        TypeId::Of<Game::InputSettings>(),
        TypeId::Of<Game::DebugSettings>(),
        TypeId::Of<Game::LevelsDatabase>(),
        TypeId::Of<Arvix::Types::ArScenesDatabase>(),
        TypeId::Of<Arvix::Types::ArUIDatabase>(),
        TypeId::Of<Game::RemoteSettings>(),
        TypeId::Of<Game::IBuildVersion>(),
        TypeId::Of<Game::IInputService>(),
        TypeId::Of<Arvix::UI::IArUIService>(),
        TypeId::Of<Arvix::Events::IArEventsService>(),
        TypeId::Of<Arvix::Scenes::IArScenesService>(),
        TypeId::Of<Arvix::Analytics::IArAnalyticsService>(),
        TypeId::Of<Arvix::ECS::IArWorldsService>(),
        TypeId::Of<Game::IGravityService>(),
        TypeId::Of<Game::ITimeService>(),
        TypeId::Of<Game::ILevelsService>(),
        TypeId::Of<Game::IAdsService>(),
        TypeId::Of<Game::InventoryService>(),
        TypeId::Of<Game::BagService>(),
        TypeId::Of<Game::WorldModel>(),
        TypeId::Of<Game::IReviewService>(),
    };
    std::vector<TypeId> keys;
    for (const auto& binding : container->BindingEntries()) keys.push_back(binding.key);
    // Stops the test on a length mismatch, so the loop below cannot index past the end of the
    // shorter list.
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(keys[i], expected[i]) << "binding " << i << " is " << keys[i].DebugName();

    // Services are found by their interface only, except the inventory and bag services and the
    // world model, found by their class.
    EXPECT_NE(container->Resolve<Game::IAdsService>(), nullptr);
    // Resolve matches the key a service was bound under, so the concrete class gives null although
    // the service exists under its interface. Injector slots are looser: a slot of type
    // GravityService is filled from the IGravityService binding.
    EXPECT_EQ(container->Resolve<Game::AdsService>(), nullptr);
    EXPECT_NE(container->Resolve<Game::InventoryService>(), nullptr);
    EXPECT_NE(container->Resolve<Game::BagService>(), nullptr);
    EXPECT_EQ(container->Resolve<Game::LevelsService>(), nullptr);
    EXPECT_NE(container->Resolve<Game::WorldModel>(), nullptr);
    const std::string version = container->Resolve<Game::IBuildVersion>()->Version();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the result is 0 for a match and npos otherwise, even if the text occurs later in the
    // string.
    EXPECT_EQ(version.rfind("#NONE_NONE_NONE_", 0), 0u);
    EXPECT_EQ(log.Contains(version), Arvix::Core::ArDebug::IsDebug()) << "the version is logged in debug mode only";

    // The injection pass ran the services' Init: the scenes service knows the database, the time
    // service restored the scale.
    auto* scenes = container->Resolve<Arvix::Scenes::IArScenesService>();
    EXPECT_FALSE(scenes->GetArScenes(Arvix::Generated::ArScenesGroups::General).empty());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    // No loader ran, so there is no remote configuration.
    EXPECT_TRUE(log.Contains(Game::RemoteSettings::FetchFailureMessage, engine::LogLevel::Warning));

    // Outside the editor Init loads the UI scene.
    RunFrames(4);
    EXPECT_TRUE(scenes->IsLoaded(Arvix::Generated::ArScenes::General_x_UI));
    // The flag keeps a hit once it has one, so further open scenes after the debug scene do not
    // clear it.
    bool debugSceneOpen = false;
    for (engine::Scene open : engine::SceneRegistry::LoadedScenes())
        debugSceneOpen = debugSceneOpen || open.assetId() == "3dd8eb57-cc0d-4716-b915-46b39c4af084";
    EXPECT_EQ(debugSceneOpen, Arvix::Core::ArDebug::IsDebug()) << "the debug scene opens in debug mode only";
    EXPECT_NE(root->FixedUpdateSystems(), nullptr);
    EXPECT_NE(root->UpdateSystems(), nullptr);
    // The capture was opened before the load, so these two checks cover binding, injection and the
    // frames run since.
    EXPECT_FALSE(log.Contains("ContextRoot", engine::LogLevel::Error));
    EXPECT_FALSE(log.Contains("context.json", engine::LogLevel::Warning));
}

// Both screen values are set before the load because start-up reads them. With the target at 0
// beforehand, 75 can only have come from the refresh rate. Tween safe mode is the inverse of the
// debug switch: debug on means safe mode off.
TEST_F(ContextTest, PreInitTakesTheRefreshRateAndSetsTweenSafeModeAgainstTheDebugSwitch) {
    engine::Screen::SetRefreshRate(75);
    engine::Screen::SetTargetFrameRate(0);
    ASSERT_NE(LoadContext(), nullptr);
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 75);
    EXPECT_EQ(engine::Tweens::SafeMode(), !Arvix::Core::ArDebug::IsDebug());

    // A reported rate of 0 must still read back as a positive number, since start-up takes its
    // target frame rate from this value.
    engine::Screen::SetRefreshRate(0); // the platform reports none
    EXPECT_GT(engine::Screen::RefreshRate(), 0);
}

TEST_F(ContextTest, FaultyDatabaseEntriesAreNamedAndLeftOutWhole) {
    engine::GameObject* object = engine::GameObject::Create("Context");
    // The object is inactive while the component is added and its fields are filled. Activating it
    // further down is what starts the root, so every field must be set before then.
    object->SetActive(false);
    auto* root = object->AddComponent<Game::ContextRoot>();
    const std::string gameSettings = "ce812242-96ae-490d-a0df-7922fc85de89";
    root->_remoteSettings.id = "f762a20f-17e0-45f1-b599-642322549589";
    root->_buildModel.id = "04494262-5b71-4bb8-b88b-7232e7c61f42";
    root->_databases = {{gameSettings},
                        {"c245d228-d2bd-4767-874f-293d6c474f9f"},
                        {gameSettings},                           // a second GameSettings
                        {root->_remoteSettings.id},               // bound on its own
                        {"0b6f0f7e-0000-4000-8000-000000000000"}, // no such asset
                        {"08d8c11d-9c3e-4475-ab75-509a1ebfab61"}};
    // Opened just before activation, which does the binding at once: the container is queried
    // below without a frame in between.
    engine::LogCapture log;
    object->SetActive(true);

    auto* container = dynamic_cast<ArContainer*>(ArContextRoot::Container());
    ASSERT_NE(container, nullptr) << "start-up went on";
    // The log names an entry by field and zero-based index. Entries 0, 1 and 5 are good and 2, 3
    // and 4 are faulty, each for its own reason.
    for (const char* field : {"_databases[2]", "_databases[3]", "_databases[4]"})
        EXPECT_TRUE(log.Contains(field, engine::LogLevel::Error)) << field;
    const auto& entries = container->BindingEntries();
    // Index 0 is the container. The good entries 0, 1 and 5 land at 1, 2 and 3, and the remote
    // settings follow at 4, so a rejected entry leaves neither a gap nor a second binding.
    ASSERT_GE(entries.size(), 5u);
    EXPECT_EQ(entries[1].key, TypeId::Of<Game::GameSettings>());
    EXPECT_EQ(entries[2].key, TypeId::Of<Game::PlayerPhysicsSettings>());
    EXPECT_EQ(entries[3].key, TypeId::Of<Game::InputSettings>());
    EXPECT_EQ(entries[4].key, TypeId::Of<Game::RemoteSettings>());
    EXPECT_NE(container->Resolve<Game::IReviewService>(), nullptr) << "the bindings after the faulty entries happened";
}

// One row of the table below: the configuration to apply, the two settings expected afterwards,
// and whether the fetch failure message is expected in the log.
struct RemoteCase {
    const char* name;
    std::optional<const char*> entries; // the configuration's entries; none: no configuration
    float cooldown;
    int level;
    bool failureLine;
};

// The settings start at 5.0 and 2, so a row expecting those values expects nothing to be written.
// In the last row Level 9 is valid by itself, but the cooldown is a string, so the level stays 2
// as well. A missing member is no error: 30 is taken and the level keeps its 2. An absent entry
// logs no failure, unlike an absent configuration.
TEST(RemoteSettingsOverwrite, AppliesTheEntryWhollyOrNotAtAll) {
    const RemoteCase cases[] = {
        {"no configuration", std::nullopt, 5.0f, 2, true},
        {"entry absent", R"({"other": 1})", 5.0f, 2, false},
        {"only the cooldown", R"({"settings_remote": {"InterAdsCooldown": 30}})", 30.0f, 2, false},
        {"both fields", R"({"settings_remote": {"InterAdsCooldown": 12, "InterAdsEnableAfterLevel": {"Level": 4}}})",
         12.0f, 4, false},
        {"entry as JSON text", R"({"settings_remote": "{\"InterAdsCooldown\": 7}"})", 7.0f, 2, false},
        {"entry text not JSON", R"({"settings_remote": "{InterAdsCooldown"})", 5.0f, 2, true},
        {"one member of the wrong kind",
         R"({"settings_remote": {"InterAdsCooldown": "soon", "InterAdsEnableAfterLevel": {"Level": 9}}})", 5.0f, 2,
         true},
    };
    // Some rows are meant to log failures, so stderr output is off during the loop. The checks
    // inside are EXPECT rather than ASSERT, so a failed one does not leave the test before output
    // is switched on again.
    engine::Log::SetStderrEnabled(false);
    for (const RemoteCase& c : cases) {
        // Made anew for each row, so values written by one row cannot pass for the result of the
        // next.
        Game::RemoteSettings settings;
        settings.InterAdsCooldown = 5.0f;
        settings.InterAdsEnableAfterLevel.Level = 2;
        // Stays empty for a row without entries, and the call below then receives a null pointer,
        // which means no configuration at all.
        std::optional<engine::RemoteConfigDocument> config;
        if (c.entries)
            config.emplace(engine::RemoteConfigOrigin::Fetched, boost::json::parse(*c.entries).as_object(),
                           "remote.json");
        // A capture per row keeps a failure message from an earlier row out of this row's check.
        engine::LogCapture log;
        Game::ContextRoot::ApplyRemoteSettings(settings, config ? &*config : nullptr);
        EXPECT_EQ(settings.InterAdsCooldown, c.cooldown) << c.name;
        EXPECT_EQ(settings.InterAdsEnableAfterLevel.Level, c.level) << c.name;
        EXPECT_EQ(log.Contains(Game::RemoteSettings::FetchFailureMessage), c.failureLine) << c.name;
    }
    engine::Log::SetStderrEnabled(true);
}

TEST_F(ContextTest, ListsRunInScheduleOrderWithInjectedBindings) {
    // Registered out of order: the schedule decides.
    auto*& collisions = Register("CollisionsPhysicsSystem"); // physics 4, has an init step
    Register("PhysicsRotateToSystem");                       // physics 1
    Register("RotatorSystem");                               // physics 2
    auto*& eyes = Register("EyesSystem");                    // frame 38
    Register("SlowMotionCooldownSystem");                    // frame 25, has an init step
    ASSERT_NE(LoadContext(), nullptr);
    // Register returned a reference into the fixture's map, and its pointer is null until the
    // factory runs during start-up. It can be used only from here on.
    ASSERT_NE(collisions, nullptr);

    // LoadContext may run several frames, so Run entries can follow the Init entries; only the
    // first five are compared. The fixed list initialises wholly before the frame list: physics 1,
    // 2 and 4, then frame 25 and 38.
    ASSERT_GE(trace.size(), 5u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 5),
              (Trace{"PhysicsRotateToSystem.Init", "RotatorSystem.Init", "CollisionsPhysicsSystem.Init",
                     "SlowMotionCooldownSystem.Init", "EyesSystem.Init"}));

    trace.clear();
    RunFrames(1);
    const Trace fixed = {"PhysicsRotateToSystem.Run", "RotatorSystem.Run", "CollisionsPhysicsSystem.Run"};
    const Trace frame = {"SlowMotionCooldownSystem.Run", "EyesSystem.Run"};
    ASSERT_GE(trace.size(), frame.size());
    EXPECT_EQ(Trace(trace.end() - 2, trace.end()), frame) << "the frame list runs after the frame's steps";
    // A frame may hold any number of physics steps, each adding three entries ahead of the final
    // two. With two steps the trace has 8 entries, i runs from 0 to 5, and trace[4] is compared
    // with fixed[1]. Writing i + 2 < size avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 2 < trace.size(); ++i) EXPECT_EQ(trace[i], fixed[i % 3]);

    {
        auto* container = ArContextRoot::Container();
        auto* worlds = container->Resolve<Arvix::ECS::IArWorldsService>();
        // The world is not a binding of the container; its slot gets the default world of the
        // worlds service.
        EXPECT_EQ(collisions->world, &worlds->Default());
        EXPECT_EQ(collisions->input, container->Resolve<Game::IInputService>());
        EXPECT_EQ(collisions->gravity,
                  dynamic_cast<Game::GravityService*>(container->Resolve<Game::IGravityService>()));
        EXPECT_NE(collisions->gravity, nullptr) << "a concrete-class slot is filled by the interface-bound service";
        EXPECT_EQ(collisions->gameSettings, container->Resolve<Game::GameSettings>());
        // A slot that no binding fits stays null and does not stop start-up, so a system has to
        // allow for it.
        EXPECT_EQ(collisions->unbound, nullptr);
        EXPECT_EQ(collisions->anyBinding, dynamic_cast<engine::RootObject*>(container))
            << "the container is bound first";
        // Systems in the fixed list and in the frame list share one service instance.
        EXPECT_EQ(eyes->input, collisions->input);
    }
}

TEST_F(ContextTest, FrameListReadsThisFramesInput) {
    auto*& eyes = Register("EyesSystem");
    ASSERT_NE(LoadContext(), nullptr);
    ASSERT_NE(eyes, nullptr);
    std::vector<float> seen;
    // Each Run adds one value, so the comparison below checks the number of runs as well as the
    // value read.
    eyes->onRun = [&seen](context_test::TraceSystem& system) { seen.push_back(system.input->Horizontal().Value); };

    // Set between frames; the frame list has to see it in the very next frame, not one later.
    ArContextRoot::Container()->Resolve<Game::IInputService>()->SetHorizontalAxis(1.0f);
    engine::Time::SetScale(0.0f); // a frame with no physics step before it
    RunFrames(1);
    EXPECT_EQ(seen, std::vector<float>{1.0f});
}

// A behaviour that only notes its passes.
class EarlyBehaviour : public engine::ComponentOf<EarlyBehaviour> {
public:
    // Must be set before the first step or frame, as both passes write through it unchecked.
    Trace* trace = nullptr;
    void OnStep() override { trace->push_back("Early.Step"); }
    void OnFrame() override { trace->push_back("Early.Frame"); }
};

// This behaviour exists before the scene is loaded, so creation order alone would run it first.
// The root's lists must still go ahead of it in both passes.
TEST_F(ContextTest, TheListsRunAheadOfBehavioursCreatedBeforeTheRoot) {
    engine::GameObject::Create("Early")->AddComponent<EarlyBehaviour>()->trace = &trace;
    Register("PhysicsRotateToSystem");
    Register("EyesSystem");
    ASSERT_NE(LoadContext(), nullptr);

    trace.clear();
    RunFrames(1);
    const Trace expected = {"PhysicsRotateToSystem.Run", "Early.Step"};
    // One step gives two entries and the frame pass two more, hence at least 4. Further steps add
    // pairs in front, which the loop matches by i % 2.
    ASSERT_GE(trace.size(), 4u) << "a frame with at least one step";
    for (std::size_t i = 0; i + 2 < trace.size(); ++i) EXPECT_EQ(trace[i], expected[i % 2]) << i;
    EXPECT_EQ(Trace(trace.end() - 2, trace.end()), (Trace{"EyesSystem.Run", "Early.Frame"}));
}

TEST_F(ContextTest, AFailingSystemIsReportedAndTheOneFrameRemovalsStillRun) {
    auto*& rotator = Register("RotatorSystem");
    auto*& collisions = Register("CollisionsPhysicsSystem");
    Game::ContextRoot* root = LoadContext();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(rotator, nullptr);
    engine::Time::SetScale(0.0f);

    ecs::World& world = ArContextRoot::Container()->Resolve<Arvix::ECS::IArWorldsService>()->Default();
    const ecs::Entity entity = world.NewEntity();
    // Contact is among the schedule's one-frame removals and TriggerStay2DEvent is not, so one
    // entity shows both outcomes.
    world.Replace<Game::Contact>(entity, Game::Contact{3.0f, {}});
    world.AddIfAbsent<Game::TriggerStay2DEvent>(entity);
    // RotatorSystem comes before CollisionsPhysicsSystem in the schedule, so the throw happens
    // ahead of the system that looks for the contact.
    rotator->fail = true;
    bool contactSeenAfterFailure = false;
    collisions->onRun = [&](context_test::TraceSystem&) { contactSeenAfterFailure = world.Has<Game::Contact>(entity); };

    engine::LogCapture log;
    // Runs the fixed list directly, without a frame. The removals are part of that list and come
    // after its systems, so the contact is still there for the collisions system and gone when the
    // call returns.
    root->FixedUpdateSystems()->Run();
    EXPECT_TRUE(contactSeenAfterFailure) << "the systems after the failing one still run";
    EXPECT_FALSE(world.Has<Game::Contact>(entity)) << "a one-frame kind is removed at the end of the step";
    EXPECT_TRUE(world.Has<Game::TriggerStay2DEvent>(entity)) << "a stay event is not one-frame";
    // The log is searched for the class name, not for the label the system was registered under,
    // and then for the text of the exception.
    EXPECT_TRUE(log.Contains("TraceSystem", engine::LogLevel::Error)) << "the failing system is named";
    EXPECT_TRUE(log.Contains("refused", engine::LogLevel::Error));
}

TEST_F(ContextTest, DestroyingTheRootDestroysTheListsAndSavesThePreferences) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "context-root-prefs";
    // Clears what an earlier run may have left, so the prefs.json found at the end was written by
    // this one.
    std::filesystem::remove_all(dataDir);
    engine::Prefs::Open(dataDir);
    Register("RotatorSystem");
    Register("EyesSystem");
    Game::ContextRoot* root = LoadContext();
    ASSERT_NE(root, nullptr);
    // An unsaved change for the shutdown to write out.
    engine::Prefs::SetInt("Coins", 7);

    trace.clear();
    engine::Destroy(root->gameObject());
    RunFrames(1);
    // The exact match also shows that neither list ran again in this frame. The fixed list is
    // destroyed before the frame list.
    EXPECT_EQ(trace, (Trace{"RotatorSystem.Destroy", "EyesSystem.Destroy"}));
    EXPECT_FALSE(engine::Prefs::Store().Dirty()) << "the preference store is flushed";
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.json"));
    EXPECT_EQ(ArContextRoot::Container(), nullptr);
}

// Runs without the fixture, so the test creates its own engine scope, which has to outlive the
// check.
TEST(ContextRootCopy, CarriesEveryAuthoredFieldAndNoneOfTheServices) {
    testing_support::ScopedEngine engine;
    testing_support::ExpectCopyCarriesDescribedFields<Game::ContextRoot>();
}

// The root is first shown to have lists, so the nulls on the copy mean that Clone leaves them out.
// If the copy took them over, two roots would refer to the same running systems.
TEST_F(ContextTest, ACopyOfARunningRootHasNoListsOfItsOwnUntilItIsCreated) {
    Game::ContextRoot* root = LoadContext();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->FixedUpdateSystems(), nullptr);
    const auto clone = root->Clone();
    // Refers into the clone, which therefore has to stay alive as long as the copy is read.
    const auto& copy = dynamic_cast<const Game::ContextRoot&>(*clone);
    EXPECT_EQ(copy.FixedUpdateSystems(), nullptr);
    EXPECT_EQ(copy.UpdateSystems(), nullptr);
}

} // namespace
