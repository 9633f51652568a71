/*
 * Checks that the game's JSON content and its C++ types agree. The content tests register the
 * types, walk the shipped files and load assets by id, then compare class names and logged
 * warnings; one of them writes its own misspelt file to a temporary folder. The plain tests at the
 * end read small JSON texts straight into a physics material and the player's physics settings, to
 * show what is refused, replaced or left at its default.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <unistd.h>

#include <boost/json.hpp>

#include "Arvix/ECS/ArEntity.h"
#include "Arvix/Events/ArEventsDatabase.h"
#include "Arvix/NodeCanvas/ArNodeCanvasOwnerView.h"
#include "Arvix/Tags/ArTagsDatabase.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Arvix/Types/ArUIDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/ArCollision2DProvider.h"
#include "Game/Authoring/CoinAnimationsAuthoring.h"
#include "Game/Challenges/ChallengeData.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Models/BuildModel.h"
#include "Game/Models/ModelsTypes.h"
#include "Game/Services/Levels/LevelsDatabase.h"
#include "Game/Settings/GameSettings.h"
#include "Game/Settings/PlayerPhysicsSettings.h"
#include "Game/Views/Debug/DebugCommandViews.h"
#include "Game/Views/Game/AmplitudeUserPropertyView.h"
#include "Game/Views/UI/Core/ButtonView.h"
#include "Game/Views/UI/Screens/Game/DynamicGameControlsView.h"
#include "Game/Settings/SettingsTypes.h"
#include "Support/ContentTest.h"

namespace {

class SettingsContentTest : public testing_support::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The types are registered before any test body runs, because the tests load assets and
        // look up components by their registered names.
        Game::RegisterSettingsTypes();
        Game::RegisterModelsTypes();
        // The game settings name the player's template, whose components must be known.
        Game::RegisterGameTypes();
    }
};

// Every settings file of the game loads as the class it names, with nothing reported.
TEST_F(SettingsContentTest, ShippedSettingsFilesLoadCleanly) {
    const std::filesystem::path folder = std::filesystem::path(GAME_CONTENT_DIR) / "settings";
    int files = 0;
    // This iterator does not enter subfolders, so just the files directly in the settings folder
    // are loaded here.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::string error;
        const auto json = engine::ParseJsonFile(entry.path(), error);
        // An ASSERT is needed since the next lines dereference the parsed value.
        ASSERT_TRUE(json) << error;
        // Both at and as_string throw on a missing member or another kind of value, so a file
        // without a text id or class fails the test through the exception.
        const std::string id(json->at("id").as_string());
        const std::string className(json->at("class").as_string());

        // A new capture for each file, opened before the load, ties the warnings and errors
        // counted below to that file alone.
        engine::LogCapture log;
        // The load goes by id rather than by path, so the id in the file must lead back to an
        // asset of the class the same file names.
        engine::DataAsset* asset = engine::Assets::LoadAny(id);
        ASSERT_NE(asset, nullptr) << entry.path() << "\n" << log.Joined();
        EXPECT_EQ(engine::Assets::ClassNameOf(*asset), className);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << entry.path() << "\n"
                                                                                                 << log.Joined();
    }
    // A lower bound, so that the loop cannot pass by finding few files or none.
    EXPECT_GE(files, 6);
}

// Walks the whole JSON tree by recursion, so components are found at any depth, such as on nested
// child objects. The map is shared by all calls, and emplace keeps the first entry: a type named
// in several files is reported with the first file visited.
void CollectComponentTypes(const boost::json::value& json, const std::string& file,
                           std::map<std::string, std::string>& types) {
    if (const auto* object = json.if_object()) {
        const auto* components = object->if_contains("components");
        // Entries that are no objects, or whose type is missing or not a string, are passed over
        // without an error; this function only gathers names.
        if (components && components->is_array())
            for (const auto& entry : components->get_array())
                if (const auto* type = entry.is_object() ? entry.get_object().if_contains("type") : nullptr)
                    if (type->is_string()) types.emplace(std::string(type->get_string()), file);
        // Every member is entered, including the components array just read, so lists nested
        // inside a component's own data are gathered too.
        for (const auto& member : *object) CollectComponentTypes(member.value(), file, types);
    } else if (const auto* list = json.if_array()) {
        for (const auto& entry : *list) CollectComponentTypes(entry, file, types);
    }
}

// Content names component types and asset classes by their registered names, so each name a file
// gives must still resolve.
TEST_F(SettingsContentTest, EveryComponentTypeAndAssetClassTheContentNamesIsRegistered) {
    std::map<std::string, std::string> componentTypes; // type -> a file naming it
    std::map<std::string, std::string> assetClasses;   // id -> class
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_CONTENT_DIR)) {
        // The engine's sample scene uses the sample app's own components, which the game does not register.
        if (entry.path().extension() != ".json" || entry.path().filename() == "sample.json") continue;
        std::string error;
        const auto json = engine::ParseJsonFile(entry.path(), error);
        ASSERT_TRUE(json) << error;
        CollectComponentTypes(*json, entry.path().filename().string(), componentTypes);
        // The root may be an array or a plain value; root is then null and the file adds component
        // names only.
        const auto* root = json->if_object();
        const auto* kind = root ? root->if_contains("kind") : nullptr;
        // Only files of the kind "asset" are loaded by id below. If two files shared an id, the
        // later one visited would replace the class kept for it.
        if (kind && kind->is_string() && kind->get_string() == "asset")
            assetClasses[std::string(root->at("id").as_string())] = std::string(root->at("class").as_string());
    }
    // EXPECT lets the loop go on, so one run lists each unregistered type together with a file
    // that names it.
    for (const auto& [type, file] : componentTypes)
        EXPECT_NE(engine::ComponentRegistry::Find(type), nullptr) << type << ", named in " << file;
    for (const auto& [id, className] : assetClasses) {
        engine::LogCapture log;
        engine::DataAsset* asset = engine::Assets::LoadAny(id);
        // The asset is dereferenced on the next line, so a failed load ends the test here, with
        // the captured log in the message.
        ASSERT_NE(asset, nullptr) << className << " " << id << "\n" << log.Joined();
        EXPECT_EQ(engine::Assets::ClassNameOf(*asset), className);
    }
    // These floors keep the two loops above from passing on nearly empty maps, for instance when
    // the member names searched for no longer match the content.
    EXPECT_GE(componentTypes.size(), 100u);
    EXPECT_GE(assetClasses.size(), 20u);
}

// Looks T up in the type registry both by type and by name and requires the same entry, then
// requires the component registry to hold T under that name. The result carries a message saying
// which of the two registries disagrees.
template <class T>
::testing::AssertionResult ComponentTypeNamed(std::string_view name) {
    const auto& types = engine::TypeRegistry::Global();
    const auto* component = engine::ComponentRegistry::Find(name);
    // The null check comes first because two failed lookups would compare equal and pass as a
    // match.
    if (!types.Find<T>() || types.Find(name) != types.Find<T>())
        return ::testing::AssertionFailure() << "the type registry does not know " << name << " by that name";
    if (!component || component->type != typeid(T))
        return ::testing::AssertionFailure() << "the scene loader does not create " << name << " by that name";
    return ::testing::AssertionSuccess();
}

// The counterpart for assets: the type registry is checked the same way, but the loader is asked
// for the class name of a real object, so T must be default constructible.
template <class T>
::testing::AssertionResult AssetTypeNamed(std::string_view name) {
    const auto& types = engine::TypeRegistry::Global();
    if (!types.Find<T>() || types.Find(name) != types.Find<T>())
        return ::testing::AssertionFailure() << "the type registry does not know " << name << " by that name";
    T asset;
    if (engine::Assets::ClassNameOf(asset) != name)
        return ::testing::AssertionFailure() << "the asset loader does not read " << name << " by that name";
    return ::testing::AssertionSuccess();
}

// Types that two registries know are named once for both: each registry finds the same type under it.
TEST_F(SettingsContentTest, TypesInTwoRegistriesGoByOneName) {
    EXPECT_TRUE(ComponentTypeNamed<Arvix::ECS::ArEntity>("ArEntity"));
    EXPECT_TRUE(ComponentTypeNamed<Arvix::NodeCanvas::ArNodeCanvasOwnerView>("ArNodeCanvasOwnerView"));
    EXPECT_TRUE(ComponentTypeNamed<Game::AmplitudeUserPropertyView>("AmplitudeUserPropertyView"));
    EXPECT_TRUE(ComponentTypeNamed<Game::GlobalDebugCommandsView>("GlobalDebugCommandsView"));
    EXPECT_TRUE(ComponentTypeNamed<Game::DynamicGameControlsView>("DynamicGameControlsView"));
    EXPECT_TRUE(ComponentTypeNamed<Game::ButtonView>("ButtonView"));
    EXPECT_TRUE(ComponentTypeNamed<Game::ArCollision2DProvider>("ArCollision2DProvider"));
    EXPECT_TRUE(AssetTypeNamed<Game::LevelsDatabase>("LevelsDatabase"));
    EXPECT_TRUE(AssetTypeNamed<Game::BuildModel>("BuildModel"));
    EXPECT_TRUE(AssetTypeNamed<Game::GameSettings>("GameSettings"));
    EXPECT_TRUE(AssetTypeNamed<Game::CoinChallengeData>("CoinChallengeData"));
    EXPECT_TRUE(AssetTypeNamed<Arvix::Tags::ArTagsDatabase>("ArTagsDatabase"));
    EXPECT_TRUE(AssetTypeNamed<Arvix::Events::ArEventsDatabase>("ArEventsDatabase"));
    EXPECT_TRUE(AssetTypeNamed<Arvix::Types::ArScenesDatabase>("ArScenesDatabase"));
    EXPECT_TRUE(AssetTypeNamed<Arvix::Types::ArUIDatabase>("ArUIDatabase"));
    // A converter several families register reports the name they register it under.
    const auto* coinAnimations = engine::ComponentRegistry::Find(Game::CoinAnimationsAuthoring::RegisteredName);
    ASSERT_NE(coinAnimations, nullptr);
    // The name is asked of an instance built by the registry's own factory, so this also covers
    // what create makes.
    EXPECT_EQ(coinAnimations->create()->TypeName(), "CoinAnimationsAuthoring");
}

// A misspelt field in a settings file is a warning naming the file and the path, not a debug note.
TEST_F(SettingsContentTest, AMisspeltSettingsFieldIsAWarning) {
    // The process id in the name keeps test processes running at the same time apart; a leftover
    // folder of that name is removed before use.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("settings-typo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, destroyed at the end of the statement, so the text is written out
    // and the file closed before the asset is loaded.
    std::ofstream(folder / "GameSettings.json") << R"({"id": "0a6c1f0e-2b7d-4c59-9f3e-5d8a7b6c4e21", "kind": "asset",
        "class": "GameSettings", "data": {"jumpHelpDuration": 0.3, "jumpHelpDuraton": 0.5}})";
    engine::AssetIndex::SetContentRoot(folder);
    engine::LogCapture log;
    engine::DataAsset* asset = engine::Assets::LoadAny("0a6c1f0e-2b7d-4c59-9f3e-5d8a7b6c4e21");
    ASSERT_NE(asset, nullptr) << log.Joined();
    // Exactly one: the correctly spelt jumpHelpDuration beside the typo must not add a warning,
    // and the typo must not be reported twice.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << log.Joined();
    EXPECT_TRUE(
        log.Contains("GameSettings.json: data.jumpHelpDuraton: unknown member ignored", engine::LogLevel::Warning))
        << log.Joined();
    std::filesystem::remove_all(folder);
}

// Reads one material per row and expects either a complete new one or no change at all. One wrong
// member spoils the whole entry: a valid friction of 0.2 is not kept when the bounciness is the
// text "inf".
TEST(PhysicsMaterialContent, InlineMaterialsAreCheckedWhole) {
    struct Case {
        const char* json;
        bool ok;
        float friction;
        float bounciness;
    };
    for (const Case c :
         {Case{R"({"friction": 0.05, "bounciness": 0.5})", true, 0.05f, 0.5f}, Case{R"({})", true, 0.4f, 0.0f},
          Case{R"({"friction": -1})", false, 0, 0}, Case{R"({"name": "Ice", "friction": 0.05})", false, 0, 0},
          Case{R"({"friction": 0.2, "bounciness": "inf"})", false, 0, 0},
          Case{R"({"friction": "grippy"})", false, 0, 0}, Case{R"("Ice")", false, 0, 0}}) {
        // The starting friction 0.9 and bounciness 0.1 appear in no accepted row, so a value
        // carried over from the old material would show.
        const auto previous = engine::PhysicsMaterial2D::Create("Previous", 0.9f, 0.1f);
        // Two pointers share one material: Read may replace this one, while previous keeps the
        // first object alive for the identity checks.
        std::shared_ptr<engine::PhysicsMaterial2D> material = previous;
        engine::ReadContext context("settings.json");
        // Refusals are expected here, so they are kept out of the log; HasErrors must still tell
        // of them.
        context.logErrors = false;
        engine::Read(boost::json::parse(c.json), material, context);
        EXPECT_EQ(context.HasErrors(), !c.ok) << c.json;
        ASSERT_NE(material, nullptr) << c.json;
        if (!c.ok) {
            // Compares pointers, not values: after a refusal the target must still be the very
            // same object.
            EXPECT_EQ(material, previous) << c.json;
            continue;
        }
        // An accepted entry must make a new object instead of editing the shared one, which other
        // holders would see change. The row {} thus gives 0.4 and 0, not the previous 0.9 and 0.1.
        EXPECT_NE(material, previous) << c.json;
        EXPECT_FLOAT_EQ(material->friction(), c.friction) << c.json;
        EXPECT_FLOAT_EQ(material->bounciness(), c.bounciness) << c.json;
    }

    // A JSON null is a valid value that empties the pointer, unlike the refused rows above, which
    // keep the old material.
    std::shared_ptr<engine::PhysicsMaterial2D> none = engine::PhysicsMaterial2D::Create("x", 1, 0);
    engine::ReadContext context("settings.json");
    engine::Read(boost::json::value(nullptr), none, context);
    EXPECT_EQ(none, nullptr);
}

TEST(PlayerPhysicsContent, NamedFieldsBindAndTheRestKeepTheirDefaults) {
    Game::PlayerPhysicsSettings settings;
    engine::ReadContext context("player.json");
    engine::Read(boost::json::parse(R"({"jumpVelocity": 12, "stopClimbPhysicsMaterial2D": {"friction": 1},
                                        "justLandedStopCurve": {"keys": [{"time": 0, "value": 2}]}})"),
                 settings, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_FLOAT_EQ(settings.JumpVelocity(), 12.0f);
    ASSERT_NE(settings.StopClimbPhysicsMaterial2D(), nullptr);
    EXPECT_FLOAT_EQ(settings.StopClimbPhysicsMaterial2D()->friction(), 1.0f);
    // The JSON does not name this material, so the pointer stays null instead of getting a default
    // material.
    EXPECT_EQ(settings.StopMoveLess30PhysicsMaterial2D(), nullptr);
    // A curve with a single key is constant: at time 5, well past the key at 0, it still gives 2.
    EXPECT_FLOAT_EQ(settings.JustLandedStopCurve().Evaluate(5.0f), 2.0f);
    // The JSON does not name this field either; 5 is the default it must keep.
    EXPECT_FLOAT_EQ(settings.LandedDeceleration(), 5.0f);
}

} // namespace
