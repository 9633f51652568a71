/*
 * Pins the JSON that engine::Write produces and checks that engine::Read restores it. Text turns a
 * value into serialized JSON and J parses text back into a tree, so a round trip runs value,
 * Write, text, J, Read. Read fills an object that already exists and records problems in the
 * ReadContext, which the tests query afterwards.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"

namespace {

using engine::ReadContext;

boost::json::value J(std::string_view text) { return boost::json::parse(text); }

template <class T>
std::string Text(const T& value) {
    return boost::json::serialize(engine::Write(value));
}

// The gap between the values shows that enums are written by number: Open comes out as 3, not as
// its position 1 or its name.
enum class State { Locked = 0, Open = 3 };
BOOST_DESCRIBE_ENUM(State, Locked, Open)

struct Stage {
    bool HasApple = false;
    bool Completed = false;
};
BOOST_DESCRIBE_STRUCT(Stage, (), (HasApple, Completed))

struct Record {
    State LevelState = State::Locked;
    int Replays = 0;
    std::shared_ptr<std::vector<Stage>> Stages;
    bool Completed = false;
};
BOOST_DESCRIBE_STRUCT(Record, (), (LevelState, Replays, Stages, Completed))

struct Base {
    int zeta = 1;
};
BOOST_DESCRIBE_STRUCT(Base, (), (zeta))

class Child : public Base {
public:
    int alpha = 2;

private:
    int _middle = 3;
    // The description sits inside the class because it has to name the private _middle.
    BOOST_DESCRIBE_CLASS(Child, (Base), (alpha), (), (_middle))
};

TEST(JsonWrite, MembersInDeclarationOrderBasesFirstAndNullForAMissingList) {
    // The names are out of alphabetical order, so sorted output would fail here.
    EXPECT_EQ(Text(Child{}), R"({"zeta":1,"alpha":2,"_middle":3})");

    Record record;
    record.LevelState = State::Open;
    record.Replays = 2;
    EXPECT_EQ(Text(record), R"({"LevelState":3,"Replays":2,"Stages":null,"Completed":false})");

    record.Stages = std::make_shared<std::vector<Stage>>(std::vector<Stage>{{true, false}});
    const std::string text = Text(record);
    EXPECT_EQ(text, R"({"LevelState":3,"Replays":2,"Stages":[{"HasApple":true,"Completed":false}],"Completed":false})");

    Record back;
    ReadContext context("saved");
    engine::Read(J(text), back, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(back.LevelState, State::Open);
    ASSERT_TRUE(back.Stages);
    ASSERT_EQ(back.Stages->size(), 1u);
    EXPECT_TRUE((*back.Stages)[0].HasApple);
}

TEST(JsonWrite, FloatsRoundTripBitForBit) {
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            123456.79f,
                            16777217.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : values) {
        const std::string text = Text(value);
        // This start value is not in the list, so a Read that stored nothing would fail.
        float back = 12345.0f;
        ReadContext context("f");
        engine::Read(J(text), back, context);
        EXPECT_FALSE(context.HasErrors()) << text;
        // Bits are compared because == treats -0.0f and 0.0f as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
    }
    EXPECT_EQ(engine::Write(0.1f), J("0.1"));
    EXPECT_EQ(Text(2.0f), "2");
    // JSON has no literal for infinity, so it is written as a quoted string.
    EXPECT_EQ(Text(std::numeric_limits<float>::infinity()), "\"inf\"");

    float nan = 0.0f;
    ReadContext context("f");
    engine::Read(J(Text(std::numeric_limits<float>::quiet_NaN())), nan, context);
    EXPECT_TRUE(std::isnan(nan));
}

} // namespace
