/*
 * Checks how level progress becomes its stored JSON text and comes back, and what the levels
 * service makes of that text when it starts. The first two tests call the document functions
 * directly; the others drive the service over a small database, often writing the preference key
 * first and reading it again afterwards. The preference store outlives Start, so a second Start
 * inside one test stands for the next run over the same saved data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"
#include "Game/Challenges/IChallenge.h"
#include "Game/Services/Levels/LevelModelsDocument.h"
#include "LevelsFixture.h"

namespace {

using engine::Prefs;
using Game::LevelModelsDocument;
using Game::LevelsService;
using Game::LevelState;
using levels_tests::LevelsTest;

// The saved text of an untouched sub-level, from which longer expected documents are put together.
// Those are compared as whole strings, so member order and the lack of spaces count.
constexpr const char* kFresh = R"({"HasApple":false,"Completed":false})";

TEST(LevelModelsDocumentTest, FreshLevelWithTwoScenesSerialisesCompactlyInMemberOrder) {
    Game::LevelModel model;
    model.SubLevelModels.emplace();
    model.SubLevelModels->push_back(std::make_shared<Game::SubLevelModel>());
    model.SubLevelModels->push_back(std::make_shared<Game::SubLevelModel>());
    // Given a value so that the exact comparison below shows that this member stays out of the
    // saved text.
    model.StartLevelDateTime_ = 12345;
    const std::string text = LevelModelsDocument::Serialize({std::make_shared<Game::LevelModel>(model)});
    EXPECT_EQ(text, std::string(R"([{"LevelState":0,"Replays":0,"SubLevelModels":[)") + kFresh + "," + kFresh +
                        R"(],"Completed":false}])");
}

TEST(LevelModelsDocumentTest, ReadsBackWhatItWritesAndToleratesMissingAndUnknownMembers) {
    Game::LevelModelList models;
    std::string error;
    // Members left out read as their defaults: LevelState becomes 0 and the sub-level's Completed
    // becomes false. Extra is dropped, so it is missing when the list is written again. A null
    // SubLevelModels gives an optional without a value and goes back out as null, not as an empty
    // array.
    ASSERT_TRUE(LevelModelsDocument::Parse(
        R"([{"Replays":2,"Extra":1,"SubLevelModels":[{"HasApple":true}],"Completed":true},{"SubLevelModels":null}])",
        models, error))
        << error;
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->LevelState, LevelState::Locked);
    EXPECT_EQ(models[0]->Replays, 2);
    EXPECT_TRUE((*models[0]->SubLevelModels)[0]->HasApple);
    EXPECT_FALSE((*models[0]->SubLevelModels)[0]->Completed);
    EXPECT_FALSE(models[1]->SubLevelModels.has_value());
    EXPECT_EQ(
        LevelModelsDocument::Serialize(models),
        R"([{"LevelState":0,"Replays":2,"SubLevelModels":[{"HasApple":true,"Completed":false}],"Completed":true},)"
        R"({"LevelState":0,"Replays":0,"SubLevelModels":null,"Completed":false}])");
}

TEST_F(LevelsTest, FirstRunWritesOneLockedModelPerLevelWithTheFirstUnlocked) {
    Game::LevelsDatabase database = MakeDatabase({2, 1});
    Start(&database);
    EXPECT_GE(levels->LevelsCount(), 2);
    EXPECT_EQ(levels->ActiveLevelIndex(), 0);
    // Start writes the document itself, with no save call from the test. The sizes {2, 1} give two
    // sub-level entries for level 0 and one for level 1, and only level 0 has state 1.
    EXPECT_EQ(Prefs::GetString(LevelsService::ModelsKey),
              std::string(R"([{"LevelState":1,"Replays":0,"SubLevelModels":[)") + kFresh + "," + kFresh +
                  R"(],"Completed":false},{"LevelState":0,"Replays":0,"SubLevelModels":[)" + kFresh +
                  R"(],"Completed":false}])");
}

TEST_F(LevelsTest, StoredModelsArePaddedToTheDatabaseAndKeepTheirProgressAndExtraEntries) {
    Game::LevelsDatabase database = MakeDatabase({2, 3});
    // One stored level with three sub-level entries meets a database of two levels with two and
    // three scenes, so the list is too short for the levels and too long for the first level's
    // scenes.
    Prefs::SetString(LevelsService::ModelsKey,
                     R"([{"LevelState":0,"Replays":4,"SubLevelModels":[{"HasApple":true,"Completed":true},)"
                     R"({"HasApple":false,"Completed":true},{"HasApple":true,"Completed":false}],"Completed":true}])");
    Start(&database);
    const auto models = levels->LevelModels();
    ASSERT_EQ(models.size(), 2u);
    // Level 0 is unlocked whatever was stored; its third sub-level entry is beyond the data and stays.
    EXPECT_EQ(models[0]->LevelState, LevelState::Unlocked);
    EXPECT_EQ(models[0]->Replays, 4);
    ASSERT_EQ(models[0]->SubLevelModels->size(), 3u);
    EXPECT_TRUE((*models[0]->SubLevelModels)[2]->HasApple);
    EXPECT_EQ(models[1]->LevelState, LevelState::Locked);
    // Nothing was stored for level 1, so it is filled in with one model for each of its three
    // scenes.
    EXPECT_EQ(models[1]->SubLevelModels->size(), 3u);

    // More stored levels than the database holds: the extra ones are kept and saved back.
    Game::LevelsDatabase smaller = MakeDatabase({1});
    Start(&smaller);
    // The second entry can only come from the store, which shows that the padded list had been
    // saved by then. LevelsCount follows the database (1) while LevelModels follows the store (2),
    // so the two must not be taken for each other.
    EXPECT_EQ(levels->LevelModels().size(), 2u);
    EXPECT_EQ(levels->LevelsCount(), 1);
}

TEST_F(LevelsTest, LevelStateAndActiveLevelIndexesAreClamped) {
    Game::LevelsDatabase database = MakeDatabase(std::vector<int>(10, 1));
    Start(&database);
    // With ten levels this asks for index 15, which is clamped to 9; the -3 below is clamped to 0.
    levels->SetLevelState(levels->LevelsCount() + 5, LevelState::Unlocked);
    EXPECT_EQ(levels->GetLevelModel(9)->LevelState, LevelState::Unlocked);
    levels->SetLevelState(-3, LevelState::Locked);
    EXPECT_EQ(levels->GetLevelModel(0)->LevelState, LevelState::Locked);
    // The state change is in the store as soon as the setter returns.
    EXPECT_NE(Prefs::GetString(LevelsService::ModelsKey).find(R"([{"LevelState":0)"), std::string::npos);

    int raised = 0;
    auto onSet = levels->OnSetActiveLevel().Subscribe([&] { ++raised; });
    levels->SetActiveLevel(99);
    EXPECT_EQ(levels->ActiveLevelIndex(), 9);
    // The store keeps the number that was asked for, and only the index the service reports is
    // clamped to 9. The same holds after the restart below.
    EXPECT_EQ(Prefs::GetInt(LevelsService::ActiveLevelKey), 99);
    EXPECT_EQ(raised, 1);

    Start(&database);
    EXPECT_EQ(levels->ActiveLevelIndex(), 9);
    EXPECT_EQ(Prefs::GetInt(LevelsService::ActiveLevelKey), 99);
    // The lock put on level 0 lasts only until the next Start, which unlocks the first level
    // again.
    EXPECT_EQ(levels->GetLevelModel(0)->LevelState, LevelState::Unlocked);
    Prefs::SetInt(LevelsService::ActiveLevelKey, -4);
    Start(&database);
    EXPECT_EQ(levels->ActiveLevelIndex(), 0);
}

TEST_F(LevelsTest, OutOfRangeLookupsGiveFreshObjectsThatAreNotKept) {
    Game::LevelsDatabase database = MakeDatabase({2});
    Start(&database);
    // With a single level, 1 is just past the end, 7 is far past it and -1 lies before it. Each
    // lookup makes a new object, so Completed set on one is not seen through the next.
    for (int index : {1, 7, -1}) {
        SCOPED_TRACE(index);
        levels->GetLevelModel(index)->Completed = true;
        EXPECT_FALSE(levels->GetLevelModel(index)->Completed);
        EXPECT_TRUE(levels->GetLevelData(index).Scenes().empty());
        EXPECT_TRUE(levels->GetLevelData(index).Challenges().empty());
    }
    // Two scenes allow sub-level indexes 0 and 1. Index 2 yields a throwaway model that loses the
    // write, while index 1 below yields the held one, which keeps it.
    levels->GetSubLevelModel(0, 2)->HasApple = true;
    EXPECT_FALSE(levels->GetSubLevelModel(0, 2)->HasApple);
    levels->GetSubLevelModel(0, 1)->HasApple = true;
    EXPECT_TRUE(levels->GetSubLevelModel(0, 1)->HasApple);
    EXPECT_EQ(levels->LevelModels().size(), 1u);
    EXPECT_EQ(levels->GetLevelPlayerPosition(0), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

// The per-frame challenge pass reads the goals through a copy of the level's data: it must reach
// the very objects the level holds, and the goals never reach the saved form of the database.
TEST_F(LevelsTest, DamagedStoredModelsAreKeptAsideLoggedAndReplacedByDefaults) {
    struct Case {
        const char* text;
        const char* path;
    };
    // Each text is paired with the start of the place the log must name. In the sixth row the
    // empty first level is valid, because members may be missing, so the path points at index 1.
    const Case cases[] = {
        {"[{\"LevelState\":1", "$:"},
        {R"({"LevelState":1})", "$: expected an array"},
        {R"([{"LevelState":7}])", "$[0].LevelState"},
        {R"([{"Replays":-2}])", "$[0].Replays"},
        {R"([{"Replays":"2"}])", "$[0].Replays"},
        {R"([{},{"SubLevelModels":[{"HasApple":1}]}])", "$[1].SubLevelModels[0].HasApple"},
        {R"([{"SubLevelModels":{}}])", "$[0].SubLevelModels"},
    };
    Game::LevelsDatabase database = MakeDatabase({1});
    int copies = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The store is not emptied between cases, so the copies pile up and the numbering of the
        // copy keys is put to the test.
        Prefs::SetString(LevelsService::ModelsKey, c.text);
        engine::LogCapture log;
        Start(&database);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(std::string("\"LEVELS_MODELS\" is damaged at ") + c.path, engine::LogLevel::Error));
        // Every damage gets its own copy: the earlier ones are never overwritten.
        const std::string copyKey = std::string(LevelsService::DamagedModelsKey) +
                                    (++copies == 1 ? std::string() : "." + std::to_string(copies));
        // The first case is kept under the bare key, the second under that key plus ".2", and the
        // seventh under ".7".
        EXPECT_EQ(Prefs::GetString(copyKey), c.text);
        EXPECT_TRUE(log.Contains("kept under \"" + copyKey + "\"", engine::LogLevel::Error)) << log.Joined();
        EXPECT_EQ(Prefs::GetString(LevelsService::ModelsKey),
                  std::string(R"([{"LevelState":1,"Replays":0,"SubLevelModels":[)") + kFresh +
                      R"(],"Completed":false}])");
    }

    // A value of another type under the key (a hand-edited store) is damage too, not a first run.
    Prefs::DeleteAll();
    // Clearing the store also removed the seven copies, so this one lands under the bare key
    // again.
    Prefs::SetInt(LevelsService::ModelsKey, 5);
    engine::LogCapture log;
    Start(&database);
    EXPECT_TRUE(
        log.Contains("\"LEVELS_MODELS\" is damaged at $: expected a text document, found 5", engine::LogLevel::Error));
    EXPECT_EQ(Prefs::GetString(LevelsService::DamagedModelsKey), "5");
    Prefs::SetFloat(LevelsService::ModelsKey, 0.25f);
    Start(&database);
    // The bare key still holds "5", so the next copy takes ".2". Both numbers are kept as text.
    EXPECT_EQ(Prefs::GetString(std::string(LevelsService::DamagedModelsKey) + ".2"), "0.25");
    EXPECT_EQ(Prefs::GetString(LevelsService::DamagedModelsKey), "5");
    EXPECT_EQ(levels->GetLevelModel(0)->LevelState, Game::LevelState::Unlocked);
}

TEST_F(LevelsTest, EmptyDatabaseIsReportedAndNothingFails) {
    Game::LevelsDatabase database;
    // The capture opens before Start, so the count of two below covers start-up as well as both
    // setter calls.
    engine::LogCapture log;
    Start(&database);
    EXPECT_EQ(levels->LevelsCount(), 0);
    levels->SetLevelState(0, LevelState::Unlocked);
    levels->SetActiveLevel(3);
    // With no levels there is nothing to clamp to, and the index stays 0 although 3 was asked for.
    EXPECT_EQ(levels->ActiveLevelIndex(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(Prefs::GetString(LevelsService::ModelsKey), "[]");
}

} // namespace
