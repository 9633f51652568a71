/*
 * Checks how the dictionary moves between its live entries and keyData and valueData, the two
 * parallel lists that get stored. OnBeforeSerialize fills the lists from the entries and
 * OnAfterDeserialize rebuilds the entries from the lists, so a test prepares one side, calls the
 * hook and compares the other. The JSON tests go through engine::Read and engine::Write instead of
 * calling the hooks by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "Engine/Reflection/Json.h"
#include "Game/Utils/UnitySerializedDictionary.h"

namespace {

struct Scores : Game::UnitySerializedDictionary<std::string, int> {};

// Copies the entries in enumeration order, so that comparing the result checks order as well as
// content.
std::vector<std::pair<std::string, int>> Entries(const Scores& scores) {
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& [key, value] : scores) entries.emplace_back(key, value);
    return entries;
}

using Entry = std::pair<std::string, int>;

TEST(SerializedDictionaryTest, EmptyStoresAndLoadsStayEmpty) {
    Scores scores;
    scores.OnBeforeSerialize();
    EXPECT_TRUE(scores.keyData.empty());
    EXPECT_TRUE(scores.valueData.empty());

    // Both lists are still empty from the store above, so the load has to drop this entry and not
    // merge into it.
    scores["left over"] = 1;
    scores.OnAfterDeserialize();
    EXPECT_TRUE(scores.Empty());
}

TEST(SerializedDictionaryTest, LoadingAssignsPairsUpToTheShorterList) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::vector<int> values;
        std::vector<Entry> expected;
    };
    // In the first row "a" is set to 1 and later to 3 but keeps its first position, hence a before
    // b.
    const Case cases[] = {
        {"a repeated key keeps its last value", {"a", "b", "a"}, {1, 2, 3}, {{"a", 3}, {"b", 2}}},
        {"three keys, two values", {"a", "b", "c"}, {1, 2}, {{"a", 1}, {"b", 2}}},
        {"two keys, three values", {"a", "b"}, {1, 2, 3}, {{"a", 1}, {"b", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scores scores;
        scores.keyData = c.keys;
        scores.valueData = c.values;
        scores.OnAfterDeserialize();
        EXPECT_EQ(Entries(scores), c.expected);
        EXPECT_EQ(scores.keyData, c.keys) << "the lists stay as loaded";
        EXPECT_EQ(scores.valueData, c.values);
    }
}

TEST(SerializedDictionaryTest, StoringWritesTheEntriesInEnumerationOrder) {
    Scores scores;
    // Loading gives b=1, a=2 and then b=3 in b's old place; the new key c goes to the end. Storing
    // replaces the lists, so the second b is gone.
    scores.keyData = {"b", "a", "b"};
    scores.valueData = {1, 2, 3};
    scores.OnAfterDeserialize();
    scores["c"] = 4;
    scores.OnBeforeSerialize();
    EXPECT_EQ(scores.keyData, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(scores.valueData, (std::vector<int>{3, 2, 4}));
}

TEST(SerializedDictionaryTest, JsonRoundTripsThroughTheStoredLists) {
    Scores scores;
    engine::ReadContext context("scores.json");
    engine::Read(boost::json::parse(R"({"keyData": ["x", "y", "x"], "valueData": [1, 2, 5]})"), scores, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(Entries(scores), (std::vector<Entry>{{"x", 5}, {"y", 2}}));
    EXPECT_EQ(boost::json::serialize(engine::Write(scores)), R"({"keyData":["x","y"],"valueData":[5,2]})");
}

TEST(SerializedDictionaryTest, ABadStoredListChangesNothing) {
    Scores scores;
    scores["kept"] = 9;
    engine::ReadContext context("scores.json");
    context.logErrors = false;
    engine::Read(boost::json::parse(R"({"keyData": ["x", "y"], "valueData": [1, "two"]})"), scores, context);
    ASSERT_EQ(context.errors.size(), 1u);
    EXPECT_EQ(context.errors[0].source, "scores.json");
    EXPECT_EQ(context.errors[0].path, "valueData[1]");
    // The key list was readable, yet it is not applied either: one bad element leaves both entries
    // and lists as they were.
    EXPECT_EQ(Entries(scores), (std::vector<Entry>{{"kept", 9}}));
    EXPECT_TRUE(scores.keyData.empty());
}

} // namespace
