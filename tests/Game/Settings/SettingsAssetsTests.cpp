#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <boost/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Context/GameRegistration.h"
#include "Game/Models/ModelsTypes.h"
#include "Game/Settings/PlayerPhysicsSettings.h"
#include "Game/Settings/SettingsTypes.h"
#include "Support/ContentTest.h"

namespace {

class SettingsContentTest : public testing_support::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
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
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::string error;
        const auto json = engine::ParseJsonFile(entry.path(), error);
        ASSERT_TRUE(json) << error;
        const std::string id(json->at("id").as_string());
        const std::string className(json->at("class").as_string());

        engine::LogCapture log;
        engine::DataAsset* asset = engine::Assets::LoadAny(id);
        ASSERT_NE(asset, nullptr) << entry.path() << "\n" << log.Joined();
        EXPECT_EQ(engine::Assets::ClassNameOf(*asset), className);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << entry.path() << "\n"
                                                                                                 << log.Joined();
    }
    EXPECT_GE(files, 6);
}

// A misspelt field in a settings file is a warning naming the file and the path, not a debug note.
TEST_F(SettingsContentTest, AMisspeltSettingsFieldIsAWarning) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("settings-typo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "GameSettings.json") << R"({"id": "0a6c1f0e-2b7d-4c59-9f3e-5d8a7b6c4e21", "kind": "asset",
        "class": "GameSettings", "data": {"jumpHelpDuration": 0.3, "jumpHelpDuraton": 0.5}})";
    engine::AssetIndex::SetContentRoot(folder);
    engine::LogCapture log;
    engine::DataAsset* asset = engine::Assets::LoadAny("0a6c1f0e-2b7d-4c59-9f3e-5d8a7b6c4e21");
    ASSERT_NE(asset, nullptr) << log.Joined();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << log.Joined();
    EXPECT_TRUE(
        log.Contains("GameSettings.json: data.jumpHelpDuraton: unknown member ignored", engine::LogLevel::Warning))
        << log.Joined();
    std::filesystem::remove_all(folder);
}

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
        const auto previous = engine::PhysicsMaterial2D::Create("Previous", 0.9f, 0.1f);
        std::shared_ptr<engine::PhysicsMaterial2D> material = previous;
        engine::ReadContext context("settings.json");
        context.logErrors = false;
        engine::Read(boost::json::parse(c.json), material, context);
        EXPECT_EQ(context.HasErrors(), !c.ok) << c.json;
        ASSERT_NE(material, nullptr) << c.json;
        if (!c.ok) {
            EXPECT_EQ(material, previous) << c.json;
            continue;
        }
        EXPECT_NE(material, previous) << c.json;
        EXPECT_FLOAT_EQ(material->friction(), c.friction) << c.json;
        EXPECT_FLOAT_EQ(material->bounciness(), c.bounciness) << c.json;
    }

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
    EXPECT_EQ(settings.StopMoveLess30PhysicsMaterial2D(), nullptr);
    EXPECT_FLOAT_EQ(settings.JustLandedStopCurve().Evaluate(5.0f), 2.0f);
    EXPECT_FLOAT_EQ(settings.LandedDeceleration(), 5.0f);
}

} // namespace
