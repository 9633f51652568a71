/*
 * Checks identifiers, which pair an id with a readable name, and the records they are filled from.
 * Equality and hashing rest on the id, so a rename does not break a lookup, while a blank id
 * counts as none. The later tests cover copying from a record, giving a record its id on save, and
 * reading and writing JSON, where a bad value must leave the old identifier whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include <boost/json/parse.hpp>

#include "Arvix/Types/ArScene.h"
#include "Arvix/Types/ArScreen.h"
#include "Arvix/Types/ArSceneContainer.h"
#include "Arvix/Types/GuidText.h"
#include "Engine/Reflection/Json.h"

namespace {

using Arvix::Types::ArScene;
using Arvix::Types::ArScreen;

constexpr const char* kId = "3f2a9c1e-7b4d-4e8f-9a6b-1c2d3e4f5a6b";
constexpr const char* kOtherId = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

TEST(ArTypeTest, SameKindSameIdIsOneKeyWhateverTheNames) {
    const ArScene a(kId, "Episode 1/Level 1");
    const ArScene b(kId, "Renamed/Elsewhere");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    // Equality and hash have to agree for this to work: b finds the entry of a and overwrites 1
    // with 2 instead of adding a second one.
    std::unordered_map<ArScene, int> loaded;
    loaded[a] = 1;
    loaded[b] = 2;
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.at(ArScene(kId, "")), 2);
    EXPECT_FALSE(loaded.contains(ArScene(kOtherId, "Episode 1/Level 1")));
}

TEST(ArTypeTest, OperatorComparesIdsAcrossKindsButEqualsNeedsTheSameKind) {
    const ArScene scene(kId, "A");
    const ArScreen screen(kId, "A");
    // The ids match, so == holds between a scene and a screen. Code that must tell the kinds apart
    // needs Equals, which also gives false for null.
    EXPECT_TRUE(scene == screen);
    EXPECT_FALSE(scene.Equals(screen));
    EXPECT_FALSE(scene.Equals(nullptr));
    EXPECT_TRUE(scene != ArScene(kOtherId, "A"));
}

TEST(ArTypeTest, BlankIdsAreNoneHashZeroAndStillCompareAsText) {
    struct Case {
        const char* id;
        bool none;
    };
    for (const Case& c : {Case{"", true}, Case{"   ", true}, Case{"\t\n", true}, Case{kId, false}}) {
        SCOPED_TRACE(std::string("id \"") + c.id + "\"");
        const ArScene scene(c.id, "Name");
        EXPECT_EQ(scene.IsNone(), c.none);
        if (c.none) {
            EXPECT_EQ(scene.GetHashCode(), 0u);
        }
    }
    EXPECT_TRUE(ArScene("   ", "x") == ArScene("   ", "y"));
    EXPECT_TRUE(ArScene("   ", "x").Equals(ArScene("   ", "y")));
    // Both hash to zero, yet three spaces and one space differ as text, so they remain different
    // keys in a hash map.
    EXPECT_FALSE(ArScene("   ", "x") == ArScene(" ", "x"));
}

TEST(ArTypeTest, DefaultIdentifiersAreFreshAndNamedNone) {
    const ArScene a;
    const ArScene b;
    EXPECT_TRUE(Arvix::Types::IsGuidText(a.Id_()));
    EXPECT_EQ(a.Name_(), "None");
    EXPECT_EQ(a.ToString(), "None");
    // A default identifier has a real GUID, so despite its name it is not none; a blank id is what
    // makes one none.
    EXPECT_FALSE(a.IsNone());
    EXPECT_FALSE(a == b);
}

TEST(ArTypeTest, ResetClearsTheIdAndKeepsTheName) {
    const ArScene original(kId, "General/UI");
    ArScene copy = original;
    copy.Reset();
    EXPECT_TRUE(copy.IsNone());
    EXPECT_EQ(copy.Name_(), "General/UI");
    EXPECT_FALSE(copy == original);
}

TEST(ArTypeTest, FromContainerCopiesTheRecordAndAnswersByKind) {
    Arvix::Types::ArSceneContainer record;
    engine::ReadContext context("record");
    engine::Read(boost::json::parse(std::string(R"({"_name": "Level 2", "_id": ")") + kId + "\"}"), record, context);
    ASSERT_FALSE(context.HasErrors());

    ArScene scene;
    EXPECT_EQ(scene.FromContainer<ArScene>(record), &scene);
    EXPECT_EQ(scene.Id_(), kId);
    EXPECT_EQ(scene.Name_(), "Level 2");

    ArScreen screen;
    // A mismatch of kinds shows in the return value alone: the screen still takes the id of the
    // record, so a null result does not mean that it was left unchanged.
    EXPECT_EQ(screen.FromContainer<ArScene>(record), nullptr);
    EXPECT_EQ(screen.Id_(), kId);
}

TEST(ArTypeContainerTest, FirstSaveAssignsAnIdThatLaterSavesKeep) {
    Arvix::Types::ArSceneContainer record;
    EXPECT_TRUE(record.Id_().empty());
    record.OnBeforeSerialize();
    const std::string id = record.Id_();
    EXPECT_TRUE(Arvix::Types::IsGuidText(id));
    // A second save must not replace the id, or references stored under the first one would no
    // longer match.
    record.OnBeforeSerialize();
    EXPECT_EQ(record.Id_(), id);
}

TEST(ArTypeJsonTest, ReadsIdentifiersAndRejectsBadOnesWhole) {
    struct Case {
        const char* json;
        const char* id;
        const char* name;
        const char* errorPath; // null when the read succeeds
    };
    // Named so that it outlives the table, which keeps a pointer into its buffer.
    const std::string good = std::string(R"({"id": ")") + kId + R"(", "name": "Pop Ups/Pause"})";
    // A missing field keeps its old value, and an empty id is accepted and clears the old one.
    // With a malformed id the valid name "Bad" is dropped too, so the screen still reads "Old".
    const Case cases[] = {
        {good.c_str(), kId, "Pop Ups/Pause", nullptr},
        {R"({"name": "Only a name"})", kOtherId, "Only a name", nullptr},
        {R"({"id": "", "name": "Cleared"})", "", "Cleared", nullptr},
        {R"({"id": "not-a-guid", "name": "Bad"})", kOtherId, "Old", "screen.id"},
        {R"({"id": "3F2A9C1E-7B4D-4E8F-9A6B-1C2D3E4F5A6B"})", kOtherId, "Old", "screen.id"},
        {R"({"id": 12})", kOtherId, "Old", "screen.id"},
        {R"({"name": 3})", kOtherId, "Old", "screen.name"},
        {R"("Pop Ups/Pause")", kOtherId, "Old", "screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ArScreen screen(kOtherId, "Old");
        engine::ReadContext context("screens.json");
        context.logErrors = false;
        // Puts "screen" in front of the error paths, so a bad id is reported at screen.id and a
        // value that is not an object at screen itself.
        engine::JsonFieldScope scope(context, "screen");
        engine::Read(boost::json::parse(c.json), screen, context);
        EXPECT_EQ(screen.Id_(), c.id);
        EXPECT_EQ(screen.Name_(), c.name);
        if (c.errorPath) {
            ASSERT_EQ(context.errors.size(), 1u);
            EXPECT_EQ(context.errors[0].path, c.errorPath);
        } else {
            EXPECT_FALSE(context.HasErrors());
        }
    }
}

TEST(ArTypeJsonTest, WritesWhatItReads) {
    const ArScreen screen(kId, "Screens/Game");
    // Starts with another id and name so that a field skipped by the read would show.
    ArScreen back(kOtherId, "x");
    engine::ReadContext context("round trip");
    engine::Read(engine::Write(screen), back, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(back.Id_(), kId);
    EXPECT_EQ(back.Name_(), "Screens/Game");
}

} // namespace
