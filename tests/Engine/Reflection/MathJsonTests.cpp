/*
 * Checks the JSON forms of the engine's math types by reading and writing one described struct
 * that holds a member of each. The tests cover the written object form, the other forms Read
 * accepts, and malformed input, where the error path must name the exact spot and the old value
 * must survive. Read updates the given object in place, so values set beforehand show what was
 * left alone.
 */
#include <limits>
#include <string>

#include <boost/describe.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"

namespace {

using engine::ReadContext;

boost::json::value J(std::string_view text) { return boost::json::parse(text); }

struct Shapes {
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Quaternion rotation;
    engine::Color tint;
    engine::Rect area;
    engine::Bounds box;
    engine::AnimationCurve curve;
};
BOOST_DESCRIBE_STRUCT(Shapes, (), (v2, v3, rotation, tint, area, box, curve))

TEST(MathJson, ValuesRoundTripThroughObjects) {
    Shapes shapes;
    shapes.v2 = {1.5f, -2.0f};
    shapes.v3 = {1.0f, 2.0f, 3.0f};
    shapes.rotation = {0.1f, 0.2f, 0.3f, 0.9f};
    shapes.tint = {0.25f, 0.5f, 0.75f, 1.0f};
    shapes.area = {1.0f, 2.0f, 3.0f, 4.0f};
    shapes.box.center = {1.0f, 1.0f, 0.0f};
    shapes.box.extents = {0.5f, 2.0f, 0.0f};
    // Infinite tangents are included because they need the string form inside a nested key object,
    // such as "outTangent":"inf" below.
    shapes.curve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, std::numeric_limits<float>::infinity()},
                                           {1.0f, 5.0f, -std::numeric_limits<float>::infinity(), 0.5f}});

    const auto json = engine::Write(shapes);
    EXPECT_EQ(json.at("v2"), J(R"({"x":1.5,"y":-2})"));
    EXPECT_EQ(json.at("rotation"), J(R"({"x":0.1,"y":0.2,"z":0.3,"w":0.9})"));
    EXPECT_EQ(json.at("area").as_object().size(), 4u);
    EXPECT_TRUE(json.at("area").as_object().contains("height"));
    // Serialized text is compared here, unlike the tree comparisons above, so the member order of
    // a key is pinned too.
    EXPECT_EQ(boost::json::serialize(json.at("curve").at("keys").at(0)),
              R"({"time":0,"value":0,"inTangent":0,"outTangent":"inf"})");

    Shapes back;
    ReadContext context("shapes.json");
    engine::Read(json, back, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(back.v2, shapes.v2);
    EXPECT_EQ(back.v3, shapes.v3);
    EXPECT_EQ(back.rotation.w, shapes.rotation.w);
    EXPECT_EQ(back.rotation.x, shapes.rotation.x);
    EXPECT_EQ(back.tint, shapes.tint);
    EXPECT_EQ(back.area.height, 4.0f);
    EXPECT_EQ(back.box.extents, shapes.box.extents);
    EXPECT_EQ(back.curve, shapes.curve);
}

TEST(MathJson, AlternativeFormsAndPartialObjects) {
    Shapes shapes;
    shapes.v3 = {7.0f, 8.0f, 9.0f};
    // Members absent from a partial object keep their value: v3 starts as (7, 8, 9), the input
    // names y alone, and the result is (7, 1, 9).
    ReadContext context("alt.json");
    engine::Read(J(R"({"v2": [3, 4], "v3": {"y": 1}, "tint": "#FF000080", "rotation": {"z": 1, "w": 0},
                       "curve": {"keys": [{"time": 2, "value": 1}, {"time": 1, "value": 3, "outTangent": "-inf"}]}})"),
                 shapes, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(shapes.v2, engine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(shapes.v3, engine::Vector3(7.0f, 1.0f, 9.0f));
    // Eight hex digits carry alpha last: 80 is 128, giving 128/255, about 0.5.
    EXPECT_EQ(shapes.tint, engine::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(shapes.rotation.z, 1.0f);
    EXPECT_EQ(shapes.rotation.x, 0.0f);
    ASSERT_EQ(shapes.curve.length(), 2);
    // The keys arrive with times 2 and 1, so finding time 1 at index 0 shows that they end up
    // sorted by time.
    EXPECT_EQ(shapes.curve.keys()[0].time, 1.0f);
    EXPECT_EQ(shapes.curve.keys()[0].outTangent, -std::numeric_limits<float>::infinity());

    engine::Read(J(R"({"tint": "#00ff00"})"), shapes, context);
    // The same object is read again. Its alpha was 128/255, and six digits reset it to 1 instead
    // of keeping it. Lower-case digits are accepted as well.
    EXPECT_EQ(shapes.tint, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST(MathJson, MalformedValuesAreReportedAndKept) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Each input breaks one rule and must give exactly one error. Colour components outside 0 to 1
    // are refused, an empty object is no colour, and a key's time may not be infinite although its
    // tangents may.
    for (const auto& c :
         std::vector<Case>{{R"({"v2": [1, 2, 3]})", "v2"},
                           {R"({"v2": [1, "y"]})", "v2[1]"},
                           {R"({"v3": [1, 2, 3]})", "v3"},
                           {R"({"tint": "#12345"})", "tint"},
                           {R"({"tint": "#GG0000"})", "tint"},
                           {R"({"tint": "red"})", "tint"},
                           {R"({"tint": {}})", "tint"},
                           {R"({"tint": {"r": 2}})", "tint.r"},
                           {R"({"tint": {"r": 0.5, "g": -0.1}})", "tint.g"},
                           {R"({"tint": {"a": 1.5}})", "tint.a"},
                           {R"({"box": {"center": {"x": true}}})", "box.center.x"},
                           {R"({"curve": {"keys": [{"time": "inf", "value": 1}]}})", "curve.keys[0].time"},
                           {R"({"curve": {"keys": 3}})", "curve.keys"}}) {
        Shapes shapes;
        shapes.v2 = {5.0f, 6.0f};
        shapes.tint = engine::Color::white;
        ReadContext context("bad.json");
        // Silences logging for expected failures; the errors list is still filled.
        context.logErrors = false;
        engine::Read(J(c.json), shapes, context);
        ASSERT_EQ(context.errors.size(), 1u) << c.json;
        EXPECT_EQ(context.errors[0].path, c.path) << c.json;
        // A failed value is dropped whole. In [1, "y"] the first element is valid, yet x stays 5;
        // likewise a good r beside a bad g leaves the tint white.
        EXPECT_EQ(shapes.v2.x, 5.0f) << c.json;
        EXPECT_EQ(shapes.tint, engine::Color::white) << c.json;
    }
}

TEST(MathJson, WeightedCurveKeysAreReadUnweightedWithAWarning) {
    // The stderr switch is shared by all tests in the process, so it is turned back on right after
    // the read, before any check.
    engine::Log::SetStderrEnabled(false);
    engine::LogCapture log;
    engine::AnimationCurve curve;
    ReadContext context("curve.json");
    engine::Read(J(R"({"keys": [{"time": 0, "value": 1, "weightedMode": 3, "inWeight": 0.5}, {"time": 1}]})"), curve,
                 context);
    engine::Log::SetStderrEnabled(true);
    // Weights cost a warning, not an error, and both keys are kept, including the second one,
    // which has no value member.
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(curve.length(), 2);
    EXPECT_TRUE(log.Contains("curve.json: keys[0]: weighted tangents are not supported", engine::LogLevel::Warning));
}

} // namespace
