/*
 * Compares the generated identifier tables with the content databases they stand for. The
 * databases are loaded through the asset system and asked for their generation data, which is
 * matched row by row against the compiled-in rows. Other tests check that ids are usable as keys,
 * that identifiers built from records equal the table constants, and that field names follow from
 * the paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Arvix/Events/EventsTypes.h"
#include "Arvix/Generated/ArTables.h"
#include "Arvix/Generated/ArTablesIndex.h"
#include "Arvix/Tags/TagsTypes.h"
#include "Arvix/Types/ArCodeGenerator.h"
#include "Arvix/Types/ArDatabase.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Arvix/Types/GuidText.h"
#include "Arvix/Types/TypesTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Support/EngineTest.h"

namespace {

using namespace Arvix::Generated;

class ArTablesTest : public testing::Test {
protected:
    // Being a member, the engine context is set up anew for each test and outlives everything the
    // test body loads.
    testing_support::ScopedEngine context;

    // Type registration is done once for the suite, before the first test loads a database.
    static void SetUpTestSuite() {
        Arvix::Types::RegisterTypesTypes();
        Arvix::Events::RegisterEventsTypes();
        Arvix::Tags::RegisterTagsTypes();
    }

    // The databases of the game's content, loaded as the game loads them, by asset id.
    std::vector<const Arvix::Types::ArDatabase*> ContentDatabases() {
        engine::LogCapture log;
        std::vector<const Arvix::Types::ArDatabase*> databases;
        const auto folder = std::filesystem::path(GAME_CONTENT_DIR) / "databases";
        // Each file is parsed here only to learn its id; the database itself comes from
        // Assets::Load. The order of directory entries is unspecified, so callers must not rely on
        // the order of the result.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::string error;
            auto json = engine::ParseJsonFile(file.path(), error);
            EXPECT_TRUE(json) << error;
            if (!json) continue;
            const auto* database =
                engine::Assets::Load<Arvix::Types::ArDatabase>(std::string(json->as_object().at("id").as_string()));
            EXPECT_NE(database, nullptr) << file.path();
            if (database) databases.push_back(database);
        }
        // A database can load and still log errors, so the captured log is checked as well as the
        // pointers.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();
        return databases;
    }
};

TEST_F(ArTablesTest, EveryTableRowIsItsDatabaseRecordInDatabaseOrder) {
    std::map<std::string, std::vector<const ArTableRow*>> generated;
    for (const ArTableRow& row : ArTableRows()) generated[std::string(row.table)].push_back(&row);

    std::map<std::string, std::size_t> counts;
    for (const auto* database : ContentDatabases()) {
        for (const auto& table : database->GetGenerationData()) {
            SCOPED_TRACE(table.FileName);
            // Looking up a table that was not generated inserts an empty list, so the size check
            // below fails cleanly. That check also guards the indexing by at, as both sides then
            // have equally many rows.
            const auto& rows = generated[table.FileName];
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(table.Properties.Count()));
            std::size_t at = 0;
            for (const auto& [id, path] : table.Properties) {
                const ArTableRow& row = *rows[at++];
                EXPECT_EQ(row.value->Id_(), id) << path;
                EXPECT_EQ(row.value->Name_(), path);
                EXPECT_EQ(row.field, Arvix::Types::ArCodeGenerator::FieldName(path));
                // Matching text is not enough: the object behind the row must have the identifier
                // type that the database names for this table.
                EXPECT_EQ(engine::TypeId::OfObject(*row.value), table.ArType);
            }
            counts[table.FileName] = rows.size();
        }
    }
    // Fixed totals catch a table or database that drops out altogether, which the row comparison
    // alone would not notice. Adding or removing content means changing these numbers.
    EXPECT_EQ(counts, (std::map<std::string, std::size_t>{{"ArButtons", 7},
                                                          {"ArEvents", 14},
                                                          {"ArScenes", 48},
                                                          {"ArScenesGroups", 8},
                                                          {"ArScreens", 7},
                                                          {"ArTags", 19},
                                                          {"ArTagsGroups", 4},
                                                          {"ArToggles", 1}}));
}

TEST_F(ArTablesTest, NoRowIsNoneAndNoIdRepeatsWithinATable) {
    std::map<std::string, std::string> seen;
    for (const ArTableRow& row : ArTableRows()) {
        EXPECT_FALSE(row.value->IsNone()) << row.field;
        EXPECT_TRUE(Arvix::Types::IsGuidText(row.value->Id_())) << row.field;
        // The key joins table and id, so one id may occur in two tables but not twice in one.
        // emplace reports false for a key already present, and the message then names the second
        // field.
        const bool first = seen.emplace(std::string(row.table) + row.value->Id_(), std::string(row.field)).second;
        EXPECT_TRUE(first) << row.field;
    }
}

TEST_F(ArTablesTest, TableFieldsAndIdentifiersBuiltFromRecordsAreTheSameKeys) {
    const Arvix::Types::ArScenesDatabase* scenes = nullptr;
    for (const auto* database : ContentDatabases())
        if (const auto* found = dynamic_cast<const Arvix::Types::ArScenesDatabase*>(database)) scenes = found;
    ASSERT_NE(scenes, nullptr);
    // Relies on the first scene of the first group being General/UI; reordering that database
    // would break the comparisons below. at() throws on an empty list instead of reading past it.
    const auto& record = scenes->Groups().at(0).Scenes().at(0);
    const Arvix::Types::ArScene fromRecord(record.Id_(), record.Name_());
    EXPECT_TRUE(ArScenes::General_x_UI == fromRecord);
    EXPECT_TRUE(ArScenes::General_x_UI.Equals(fromRecord));
    EXPECT_EQ(ArScenes::General_x_UI.GetHashCode(), fromRecord.GetHashCode());
    // The name is right but the id belongs to another scene, so the two must differ: a matching
    // name does not make identifiers equal.
    EXPECT_FALSE(ArScenes::General_x_UI == Arvix::Types::ArScene(ArScenes::Debug_x_Music.Id_(), "General/UI"));

    // Works on a copy, leaving the shared table constant as it was.
    Arvix::Types::ArScene reset = ArScenes::General_x_UI;
    reset.Reset();
    EXPECT_TRUE(reset.IsNone());
    EXPECT_FALSE(reset == ArScenes::General_x_UI);
}

// Field names are derived from paths: a slash becomes _x_, spaces and dots become underscores, and
// a leading digit gets an underscore in front. So 0.17.0/Level 10 becomes _0_17_0_x_Level_10. An
// underscore already in the path, as in Boss_1, stays, so a path cannot be recovered from its
// field name and has to be stored with it.
TEST_F(ArTablesTest, FieldsCarryTheirPathsUnderTheRenamedNames) {
    EXPECT_EQ(ArScenes::_0_17_0_x_Level_10.Name_(), "0.17.0/Level 10");
    EXPECT_EQ(ArScenes::Bosses_x_Boss_1.Name_(), "Bosses/Boss_1");
    EXPECT_EQ(ArScenesGroups::_0_17_0.Name_(), "0.17.0");
    EXPECT_EQ(ArScreens::Pop_Ups_x_Sub_Level_Loading.Name_(), "Pop Ups/Sub Level Loading");
    EXPECT_EQ(ArButtons::Screens_x_Levels_Map_x_Play.Name_(), "Screens/Levels Map/Play");
    EXPECT_EQ(ArToggles::Pop_Ups_x_Pause_x_Music.Name_(), "Pop Ups/Pause/Music");
    EXPECT_EQ(ArEvents::Game_x_Player_Death.Name_(), "Game/Player Death");
    EXPECT_EQ(ArTags::Objects_x_ExplosionBox.Name_(), "Objects/ExplosionBox");
    EXPECT_EQ(ArTagsGroups::Pickable.Name_(), "Pickable");
}

} // namespace
