/*
 * Checks the name and value tables built from enums described with Boost.Describe. Three enums
 * cover the awkward shapes: gaps and a negative value, two names for one value, and an unscoped
 * enum on a byte. Lookups go both ways, and an unknown value or name gives an empty result, not an
 * error.
 */
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

#include "Engine/Reflection/Enum.h"

namespace {

enum class Reset { None = 1, Position = 2, Velocity = 4, All = 6, Everything = -1 };
BOOST_DESCRIBE_ENUM(Reset, None, Position, Velocity, All, Everything)

enum class Trigger { Enter = 2, Exit = 3, Stay = 3, Victory = 14 };
// Exit and Stay are both 3, so a value alone cannot tell which name was meant.
BOOST_DESCRIBE_ENUM(Trigger, Enter, Exit, Stay, Victory)

enum Plain : unsigned char { First = 200, Second = 7 };
BOOST_DESCRIBE_ENUM(Plain, First, Second)

TEST(EnumTables, NamesAndValuesAreTakenAsDeclared) {
    EXPECT_EQ(engine::EnumName(Reset::All), "All");
    EXPECT_EQ(engine::EnumName(Reset::Everything), "Everything");
    // 3 lies between declared values but has no enumerator, so no name is found.
    EXPECT_EQ(engine::EnumName(static_cast<Reset>(3)), "");
    EXPECT_EQ(engine::EnumName(Trigger::Victory), "Victory");
    // Two names for one value: the first declared wins, but both parse.
    EXPECT_EQ(engine::EnumName(Trigger::Stay), "Exit");
    EXPECT_EQ(engine::EnumParse<Trigger>("Stay"), Trigger::Exit);
    EXPECT_EQ(engine::EnumName(First), "First");
    EXPECT_EQ(engine::EnumParse<Plain>("Second"), Second);

    EXPECT_EQ(engine::EnumParse<Reset>("Velocity"), Reset::Velocity);
    // Parsing is case-sensitive.
    EXPECT_EQ(engine::EnumParse<Reset>("velocity"), std::nullopt);
    EXPECT_EQ(engine::EnumParse<Reset>(""), std::nullopt);

    std::vector<int> values;
    for (const auto& entry : engine::EnumEntries<Reset>()) values.push_back(static_cast<int>(entry.value));
    // Entries keep the order of declaration and are not sorted by value: -1 stays last.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 4, 6, -1}));
    // Also proves that the lookup can run at compile time.
    static_assert(engine::EnumName(Trigger::Enter) == "Enter");
}

} // namespace
