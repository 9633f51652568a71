/*
 * Reads small tag databases from JSON and checks the tables made from them, then checks the tag
 * service's answers and how it receives its database. The database tests need no engine fixture,
 * while the service tests run on one with the tag types registered. ReadDatabase() supplies the
 * database both for the table test and for the injection test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>

#include "Arvix/Core/ArContainer.h"
#include "Arvix/Tags/ArTag.h"
#include "Arvix/Tags/ArTagsDatabase.h"
#include "Arvix/Tags/ArTagsGroup.h"
#include "Arvix/Tags/ArTagsService.h"
#include "Arvix/Tags/TagsTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"
#include "Support/EngineTest.h"

namespace {

using Arvix::Tags::ArTag;
using Arvix::Tags::ArTagsDatabase;
using Arvix::Tags::ArTagsService;
using Rows = std::vector<std::pair<std::string, std::string>>;

ArTagsDatabase ReadDatabase(const char* json) {
    ArTagsDatabase database;
    engine::ReadContext context("tags.json");
    engine::Read(boost::json::parse(json), database, context);
    // A reading error fails the test but does not stop it, so the caller still gets the database
    // as far as it was read.
    EXPECT_FALSE(context.HasErrors());
    return database;
}

Rows RowsOf(const Arvix::Types::ArGenerationData& table) {
    Rows rows;
    // The rows keep the order of Properties, so comparing them checks the order of the table as
    // well as its content.
    for (const auto& [id, path] : table.Properties) rows.emplace_back(id, path);
    return rows;
}

TEST(ArTagsDatabaseTest, YieldsTagsByGroupAndNameThenTheGroups) {
    // The second group has no "_name", which reads as an empty one. Its tag path is still group,
    // slash and tag, giving "/Coin", and the group itself is listed with an empty path instead of
    // being left out.
    const ArTagsDatabase database = ReadDatabase(R"({"_groups": [
        {"_name": "Enemy", "_id": "g1", "_tags": [{"_name": "Gunner", "_id": "t1"}, {"_name": "Melee", "_id": "t2"}]},
        {"_id": "g2", "_tags": [{"_name": "Coin", "_id": "t3"}]}
    ]})");
    EXPECT_EQ(database.Title(), "Tags");
    const auto tables = database.GetGenerationData();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].FileName, "ArTags");
    EXPECT_EQ(tables[0].ArType, engine::TypeId::Of<ArTag>());
    EXPECT_EQ(RowsOf(tables[0]), (Rows{{"t1", "Enemy/Gunner"}, {"t2", "Enemy/Melee"}, {"t3", "/Coin"}}));
    EXPECT_EQ(tables[1].FileName, "ArTagsGroups");
    EXPECT_EQ(tables[1].ArType, engine::TypeId::Of<Arvix::Tags::ArTagsGroup>());
    EXPECT_EQ(RowsOf(tables[1]), (Rows{{"g1", "Enemy"}, {"g2", ""}}));
}

class ArTagsServiceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Arvix::Tags::RegisterTagsTypes();
    }
};

TEST_F(ArTagsServiceTest, EveryObjectHasEveryTag) {
    ArTagsService service;
    engine::GameObject* object = engine::GameObject::Create("Crate");
    ArTag none("", "None");
    // Nothing has given this object a tag, and the answer is still true. The same holds for an
    // empty id, a default tag and a null object, so HasTag() cannot be used to tell objects apart.
    EXPECT_TRUE(service.HasTag(object, ArTag("3f2a9c1e-7b4d-4e8f-9a6b-1c2d3e4f5a6b", "Objects/Barrel")));
    EXPECT_TRUE(service.HasTag(object, none));
    EXPECT_TRUE(service.HasTag(object, ArTag()));
    EXPECT_TRUE(service.HasTag(nullptr, none));
}

TEST_F(ArTagsServiceTest, InjectionHandsItTheBoundDatabaseOrReportsItsAbsence) {
    ArTagsDatabase database = ReadDatabase(R"({"_groups": [{"_name": "Enemy", "_id": "g1", "_tags": []}]})");
    // The database and both services are declared outside the inner blocks because the containers
    // are bound to their addresses; they have to outlive the containers.
    ArTagsService withDatabase;
    ArTagsService without;
    {
        Arvix::Core::ArContainer container;
        container.Bind(&database);
        container.Bind<Arvix::Tags::IArTagsService>(&withDatabase);
        engine::LogCapture log;
        container.Inject();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    {
        Arvix::Core::ArContainer container;
        container.Bind<Arvix::Tags::IArTagsService>(&without);
        engine::LogCapture log;
        // A missing database is reported through the log and not by an exception, so the injection
        // as a whole goes through.
        EXPECT_NO_THROW(container.Inject());
        EXPECT_TRUE(log.Contains("ArTagsService: no ArTagsDatabase is bound", engine::LogLevel::Error));
    }
}

} // namespace
