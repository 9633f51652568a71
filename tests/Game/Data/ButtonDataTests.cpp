/*
 * Checks the three answers a button lookup can give: a stored record, a record made of defaults,
 * or null. The fixture registers the UI types and the game's data types, points the asset index at
 * the test content, loads the database and initialises the service from it, so a test only has to
 * ask for a button by id.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Arvix/Types/ArUIDatabase.h"
#include "Arvix/UI/ArUIService.h"
#include "Arvix/UI/UITypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Data/ButtonData.h"
#include "Game/Data/DataTypes.h"
#include "Support/EngineTest.h"

namespace {

using Arvix::UI::ArButton;
using engine::Color;

// The field name goes into each message because a failure in here is reported at this helper's
// lines, not at the caller's.
void ExpectColor(Color actual, Color expected, const char* field) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << field;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << field;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << field;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << field;
}

// Button data handed out by the screens service, from tests/data/Game/Data/content.
class ButtonDataTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Arvix::UI::RegisterUITypes();
        Game::RegisterDataTypes();
        // The database below is loaded by id from this content, so the root has to be set first.
        engine::AssetIndex::SetContentRoot(std::filesystem::path(GAME_TEST_DATA_DIR) / "Game" / "Data" / "content");
        auto* database = engine::Assets::Load<Arvix::Types::ArUIDatabase>("70842d8c-62a6-416e-8c1c-38646d03e0fa");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test queries a
        // service that was never initialised.
        ASSERT_NE(database, nullptr);
        ui.Init(database);
    }
    Arvix::UI::ArUIService ui;
};

// A button the database does not list gets a fresh record holding every default.
TEST_F(ButtonDataTest, AnUnlistedButtonGetsTheDefaults) {
    const auto data = ui.GetButtonData<Game::ButtonData>(ArButton("0a1b2c3d-0000-4000-8000-000000000000", "Unlisted"));
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->Sprite());
    ExpectColor(data->NormalColor(), {1, 1, 1, 1}, "normalColor");
    ExpectColor(data->HighlightedColor(), {0.5f, 0.5f, 0.5f, 1}, "highlightedColor");
    ExpectColor(data->PressedColor(), {0, 0, 0, 1}, "pressedColor");
    ExpectColor(data->SelectedColor(), {0, 1, 0, 1}, "selectedColor");
    ExpectColor(data->DisabledColor(), {1, 0, 0, 1}, "disabledColor");
    EXPECT_FLOAT_EQ(data->ColorMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(data->FadeDuration(), 0.1f);
}

// A stored record overrides the fields it names and keeps the defaults of the others; a listed
// button without a record gets none.
TEST_F(ButtonDataTest, AStoredRecordKeepsTheDefaultsOfTheFieldsItLeavesOut) {
    // Capturing starts before the lookup, so the count further down includes what reading the
    // record logs.
    engine::LogCapture log;
    const auto data = ui.GetButtonData<Game::ButtonData>(ArButton("5b0f8f8e-3c1e-4a55-9f54-6c9d2b1e7a03", "Resume"));
    ASSERT_NE(data, nullptr) << log.Joined();
    // The alpha of 0.5 differs from the default of 1, so this also shows that the fourth channel
    // comes from the record.
    ExpectColor(data->PressedColor(), {0.25f, 0.5f, 0.75f, 0.5f}, "pressedColor");
    EXPECT_FLOAT_EQ(data->FadeDuration(), 0.3f);
    ExpectColor(data->NormalColor(), {1, 1, 1, 1}, "normalColor");
    ExpectColor(data->HighlightedColor(), {0.5f, 0.5f, 0.5f, 1}, "highlightedColor");
    ExpectColor(data->SelectedColor(), {0, 1, 0, 1}, "selectedColor");
    ExpectColor(data->DisabledColor(), {1, 0, 0, 1}, "disabledColor");
    EXPECT_FLOAT_EQ(data->ColorMultiplier(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();

    // This id differs from the one above in its last digit alone. Null is the answer for a listed
    // button without a record, so callers cannot count on the defaults here.
    EXPECT_EQ(ui.GetButtonData<Game::ButtonData>(ArButton("5b0f8f8e-3c1e-4a55-9f54-6c9d2b1e7a04", "Quit")), nullptr);
}

} // namespace
