/*
 * Tests the reader that hand-written content loaders use to pull typed values out of JSON. A
 * ContentReader works on a ReadContext, which holds the source name, gathers the errors and
 * decides whether they are also logged. The tests feed small documents through nested callbacks or
 * single reads, then compare the gathered errors, the log lines and the target variables. A failed
 * read returns false or null and leaves its mark in the context, so several faults in one document
 * can be reported together.
 */
#include <array>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/ContentReader.h"

namespace {

using engine::ContentReader;
using engine::LogCapture;
using engine::LogLevel;
using engine::NumberRange;
using engine::Presence;
using engine::ReadContext;

enum class Shape { Round, Square };
// The order here is also the order in which the error message lists the choices: "Round" or
// "Square".
constexpr std::array<engine::Spelling<Shape>, 2> kShapes{{{"Round", Shape::Round}, {"Square", Shape::Square}}};

// Returns the object by value, so it does not depend on the parsed temporary.
boost::json::object O(std::string_view text) { return boost::json::parse(text).as_object(); }

// Every message names the file and the JSON path down to the value, in one form.
TEST(ContentReader, MessagesNameTheFileAndThePath) {
    LogCapture log;
    ReadContext context("things.json");
    ContentReader reader(context);
    // Holds three faults at different depths: -1 and "Oval" in the second item, and a number where
    // "on" needs a flag. The first item is good, and its absent shape is no error.
    const auto root = O(R"({"items": [{"size": 2}, {"size": -1, "shape": "Oval"}], "named": {"a": {"on": 3}}})");
    reader.Member(root, "items", [&](const boost::json::value& json) {
        const auto* list = reader.List(json);
        if (list)
            reader.Each(*list, [&](std::size_t, const boost::json::value& item) {
                const auto* object = reader.Object(item);
                float size = 0.0f;
                Shape shape = Shape::Round;
                reader.Number(*object, "size", size, NumberRange::AtLeast(0.0));
                reader.Choice<Shape>(*object, "shape", shape, kShapes);
            });
        // The callback reports success although reads inside it failed. Ok() must still be false
        // at the end, so nested errors count by themselves.
        return true;
    });
    reader.Member(root, "named", [&](const boost::json::value& json) {
        reader.Entries(*reader.Object(json), [&](std::string_view, const boost::json::value& entry) {
            bool on = false;
            reader.Flag(*reader.Object(entry), "on", on);
        });
        return true;
    });
    EXPECT_FALSE(reader.Ok());
    ASSERT_EQ(context.errors.size(), 3u);
    EXPECT_TRUE(log.Contains("things.json: items[1].size: -1 must be a finite number of at least 0", LogLevel::Error))
        << log.Joined();
    EXPECT_TRUE(log.Contains("things.json: items[1].shape: expected \"Round\" or \"Square\", got \"Oval\""))
        << log.Joined();
    EXPECT_TRUE(log.Contains("things.json: named.a.on: expected true or false, got a number")) << log.Joined();
}

// A refused value leaves the target as it was; an absent one is fine unless required.
TEST(ContentReader, TargetsChangeOnlyForGoodValues) {
    ReadContext context("t.json");
    // Turns off logging alone; errors are still collected and are checked below.
    context.logErrors = false;
    ContentReader reader(context);
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38. The text "inf" is
    // refused as well, so this reader takes no infinity spelled as a string.
    const auto object = O(R"({"n": "x", "big": 1e39, "inf": "inf", "w": 7, "name": "", "text": 1})");
    float n = 5.0f, big = 5.0f, inf = 5.0f, absent = 5.0f;
    int w = 1;
    std::string name = "kept", text = "kept";
    EXPECT_FALSE(reader.Number(object, "n", n));
    EXPECT_FALSE(reader.Number(object, "big", big));
    EXPECT_FALSE(reader.Number(object, "inf", inf));
    EXPECT_TRUE(reader.Number(object, "absent", absent));
    // The same missing key passes above and fails here; the Presence argument makes the
    // difference.
    EXPECT_FALSE(reader.Number(object, "absent", absent, {}, Presence::Required));
    // The bounds are inclusive, as the message "[0, 5]" shows, and 7 lies outside them.
    EXPECT_FALSE(reader.Whole(object, "w", w, 0, 5));
    EXPECT_FALSE(reader.Name(object, "name", name));
    EXPECT_FALSE(reader.Text(object, "text", text));
    EXPECT_EQ(n, 5.0f);
    EXPECT_EQ(big, 5.0f) << "beyond float range";
    EXPECT_EQ(inf, 5.0f);
    EXPECT_EQ(absent, 5.0f);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(text, "kept");
    // Eight reads, one of which succeeds (the optional absent one), leave seven errors. They are
    // kept in call order, so index 3 is the required "absent" and index 4 is "w".
    ASSERT_EQ(context.errors.size(), 7u);
    EXPECT_EQ(context.errors[3].path, "absent");
    EXPECT_EQ(context.errors[3].message, "is missing");
    EXPECT_EQ(context.errors[4].message, "7 is out of range [0, 5]");
}

TEST(ContentReader, RangesDescribeTheirBounds) {
    struct Case {
        NumberRange range;
        double value;
        bool accepted;
        std::string message;
    };
    // Above(0) refuses 0 itself, while AtLeast(1) accepts 1. A default range still accepts 3.0e38,
    // which is just inside what a float can hold.
    const Case cases[] = {
        {NumberRange::Above(0.0), 0.0, false, "must be a finite number above 0"},
        {NumberRange::Above(0.0), 0.5, true, ""},
        {NumberRange::AtLeast(1.0), 1.0, true, ""},
        {NumberRange::Within(0.0, 360.0), 361.0, false, "must be a finite number from 0 to 360"},
        {NumberRange{}, 3.0e38, true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.range.Accepts(c.value), c.accepted) << c.value;
        // Describe words a refusal, so accepted cases carry no message to compare.
        if (!c.accepted) {
            EXPECT_EQ(c.range.Describe(), c.message);
        }
    }
}

TEST(ContentReader, ListsOfAFixedLengthAndUnknownMembers) {
    LogCapture log;
    ReadContext context("t.json");
    // With this set, unknown members are logged as warnings.
    context.warnUnknown = true;
    ContentReader reader(context);
    // The result is only compared with null, because the parsed value is a temporary that is gone
    // after the statement.
    EXPECT_EQ(reader.List(boost::json::parse("[1, 2]"), 3), nullptr);
    EXPECT_NE(reader.List(boost::json::parse("[1, 2, 3]"), 3), nullptr);
    reader.Unknown(O(R"({"known": 1, "typo": 2})"), {"known"});
    // No member has been entered at this point, so the path is written as <root>.
    EXPECT_TRUE(log.Contains("t.json: <root>: expected 3 elements, got 2", LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(log.Contains("t.json: typo: unknown member ignored", LogLevel::Warning)) << log.Joined();
    // The colon matters: "unknown member" contains "known" but not "known:", so this matches only
    // a message about the listed member itself.
    EXPECT_FALSE(log.Contains("known:"));
}

} // namespace
