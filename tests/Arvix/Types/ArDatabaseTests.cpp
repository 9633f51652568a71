/*
 * Checks how the scenes and UI databases flatten nested JSON records into generation tables, one
 * per kind of identifier. A test reads a database from JSON text, asks it for its tables and
 * compares their rows, in order, as id and path pairs. Paths are built from the names on the way
 * down, joined by slashes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>

#include "Arvix/Types/ArButton.h"
#include "Arvix/Types/ArScene.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Arvix/Types/ArScenesGroup.h"
#include "Arvix/Types/ArScreen.h"
#include "Arvix/Types/ArToggle.h"
#include "Arvix/Types/ArUIDatabase.h"
#include "Engine/Reflection/Json.h"

namespace {

using Arvix::Types::ArGenerationData;
using Rows = std::vector<std::pair<std::string, std::string>>;

// The check on errors is non-fatal because a fatal ASSERT needs a function that returns void.
// After a read error the test goes on with whatever was read.
template <class Database>
Database ReadDatabase(const char* json) {
    Database database;
    engine::ReadContext context("database");
    engine::Read(boost::json::parse(json), database, context);
    EXPECT_FALSE(context.HasErrors());
    return database;
}

// Copies the table into a plain vector so that a comparison covers the order of the rows as well
// as their contents.
Rows RowsOf(const ArGenerationData& table) {
    Rows rows;
    for (const auto& [id, path] : table.Properties) rows.emplace_back(id, path);
    return rows;
}

TEST(ArScenesDatabaseTest, YieldsScenesByGroupAndPathThenTheGroups) {
    // The second group has no _name, so its name reads as empty and its scenes keep the slash, as
    // in "/Level 1". The short ids pass too, as reading a database does not demand GUIDs.
    const auto database = ReadDatabase<Arvix::Types::ArScenesDatabase>(R"({"_groups": [
        {"_name": "General", "_id": "g1", "_scenes": [{"_name": "UI", "_id": "s1"}]},
        {"_id": "g2", "_scenes": [{"_name": "Level 1", "_id": "s2"}, {"_name": "Level 2", "_id": "s3"}]}
    ]})");
    EXPECT_EQ(database.Title(), "Scenes");
    const auto tables = database.GetGenerationData();
    // Fatal, since the checks below index into the tables.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].FileName, "ArScenes");
    EXPECT_EQ(tables[0].ArType, engine::TypeId::Of<Arvix::Types::ArScene>());
    EXPECT_EQ(RowsOf(tables[0]), (Rows{{"s1", "General/UI"}, {"s2", "/Level 1"}, {"s3", "/Level 2"}}));
    EXPECT_EQ(tables[1].FileName, "ArScenesGroups");
    EXPECT_EQ(tables[1].ArType, engine::TypeId::Of<Arvix::Types::ArScenesGroup>());
    EXPECT_EQ(RowsOf(tables[1]), (Rows{{"g1", "General"}, {"g2", ""}}));
}

TEST(ArUIDatabaseTest, YieldsScreensButtonsAndTogglesUnderTheirScreens) {
    const auto database = ReadDatabase<Arvix::Types::ArUIDatabase>(R"({"screenGroupsContainers": [
        {"_name": "Pop Ups", "_id": "g1", "screenContainers": [
            {"_name": "Pause", "_id": "p1",
             "buttonContainers": [{"_name": "Resume", "_id": "b1"}, {"_name": "Restart", "_id": "b2"}],
             "toggleContainers": [{"_name": "Music", "_id": "t1"}]},
            {"_name": "Loading", "_id": "p2"}]},
        {"_name": "Screens", "_id": "g2", "screenContainers": [
            {"_name": "Game", "_id": "p3", "buttonContainers": [{"_name": "Pause", "_id": "b1"}]}]}
    ]})");
    EXPECT_EQ(database.Title(), "UI");
    const auto tables = database.GetGenerationData();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].FileName, "ArScreens");
    EXPECT_EQ(tables[0].ArType, engine::TypeId::Of<Arvix::Types::ArScreen>());
    EXPECT_EQ(RowsOf(tables[0]), (Rows{{"p1", "Pop Ups/Pause"}, {"p2", "Pop Ups/Loading"}, {"p3", "Screens/Game"}}));
    // An id met twice keeps its first place and takes the later path.
    EXPECT_EQ(tables[1].FileName, "ArButtons");
    EXPECT_EQ(tables[1].ArType, engine::TypeId::Of<Arvix::Types::ArButton>());
    // b1 is first met as Pop Ups/Pause/Resume and then as Screens/Game/Pause, so it stays ahead of
    // b2 but carries the second path.
    EXPECT_EQ(RowsOf(tables[1]), (Rows{{"b1", "Screens/Game/Pause"}, {"b2", "Pop Ups/Pause/Restart"}}));
    EXPECT_EQ(tables[2].FileName, "ArToggles");
    EXPECT_EQ(tables[2].ArType, engine::TypeId::Of<Arvix::Types::ArToggle>());
    EXPECT_EQ(RowsOf(tables[2]), (Rows{{"t1", "Pop Ups/Pause/Music"}}));
}

} // namespace
