/*
 * Reads a small events document into a database, then checks the table-generation data made from
 * it. Errors gather in the read context, so they are checked before the database is looked at.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>

#include "Arvix/Events/ArEvent.h"
#include "Arvix/Events/ArEventsDatabase.h"
#include "Engine/Reflection/Json.h"

namespace {

TEST(ArEventsDatabaseTest, YieldsEveryEventByGroupAndName) {
    Arvix::Events::ArEventsDatabase database;
    engine::ReadContext context("events.json");
    // Keys, eventContianers included, must match the reader's own spelling letter for letter for
    // the context to stay free of errors.
    engine::Read(boost::json::parse(R"({"eventsGroupContainers": [
        {"_name": "Game", "_id": "g1", "eventContianers": [{"_name": "Player Death", "_id": "e1"},
                                                           {"_name": "Reached Checkpoint", "_id": "e2"}]},
        {"_name": "UI", "_id": "g2", "eventContianers": [{"_name": "UpdateMap", "_id": "e3"}]}
    ]})"),
                 database, context);
    ASSERT_FALSE(context.HasErrors());
    EXPECT_EQ(database.Title(), "Events");

    const auto tables = database.GetGenerationData();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].FileName, "ArEvents");
    EXPECT_EQ(tables[0].Usings, std::vector<std::string>{"#include \"Arvix/Events/ArEvent.h\""});
    EXPECT_EQ(tables[0].ArType, engine::TypeId::Of<Arvix::Events::ArEvent>());
    // Copying the rows into a vector makes their order part of the comparison. A path joins group
    // name and event name with a slash, as in Game/Player Death; the group ids g1 and g2 appear in
    // no row.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [id, path] : tables[0].Properties) rows.emplace_back(id, path);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"e1", "Game/Player Death"},
                                                                      {"e2", "Game/Reached Checkpoint"},
                                                                      {"e3", "UI/UpdateMap"}}));
}

} // namespace
