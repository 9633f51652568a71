/*
 * Checks the IsSet helpers of four flag enums and the reading of enums from JSON. One table of raw
 * 32-bit cases runs through all four helpers, since they must agree on plain bit arithmetic.
 * Separate tests then cover named members whose values are easy to misjudge, and the mapping from
 * stored names and numbers to enum values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include <boost/json.hpp>

#include "Engine/Reflection/Json.h"
#include "Game/Enums/CollisionExtensions.h"
#include "Game/Enums/EnemyFlagsExtensions.h"
#include "Game/Enums/Physics2DResetExtensions.h"
#include "Game/Enums/PlayerAnimationState.h"
#include "Game/Enums/TriggerTypeExtensions.h"

namespace {

using Game::CollisionExtensions;
using Game::EnemyFlags;
using Game::EnemyFlagsExtensions;
using Game::Physics2DCollision;
using Game::Physics2DResetExtensions;
using Game::Physics2DResetFlags;
using Game::TriggerType;
using Game::TriggerTypeExtensions;

// A cast with no check, so the table can build sets and flags that no member names.
template <class E>
constexpr E Bits(std::int32_t value) {
    return static_cast<E>(value);
}

// The value is the set being asked and the flag is what it is asked for. There is one expected
// answer because all four enums must give the same.
struct FlagCase {
    const char* label;
    std::int32_t value;
    std::int32_t flag;
    bool expected;
};

// Test names then show the case, not its bytes (which hold addresses and change between runs).
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.label; }

class FlagTest : public ::testing::TestWithParam<FlagCase> {};

// The same bit arithmetic holds for all four tests, whatever the members are called.
TEST_P(FlagTest, EveryBitOfTheFlagMustBeSet) {
    const FlagCase& c = GetParam();
    // The cases fit the rule (value & flag) == flag. For "two of one", 0b001 & 0b011 is 0b001,
    // which is not the whole flag, so the answer is false. A zero flag gives 0 == 0 and is held by
    // any set.
    EXPECT_EQ(EnemyFlagsExtensions::IsSet(Bits<EnemyFlags>(c.value), Bits<EnemyFlags>(c.flag)), c.expected);
    EXPECT_EQ(CollisionExtensions::IsSet(Bits<Physics2DCollision>(c.value), Bits<Physics2DCollision>(c.flag)),
              c.expected);
    EXPECT_EQ(Physics2DResetExtensions::IsSet(Bits<Physics2DResetFlags>(c.value), Bits<Physics2DResetFlags>(c.flag)),
              c.expected);
    EXPECT_EQ(TriggerTypeExtensions::IsSet(Bits<TriggerType>(c.value), Bits<TriggerType>(c.flag)), c.expected);
}

// The sign-bit rows rule out a test such as (value & flag) > 0: INT32_MIN & INT32_MIN is negative,
// yet the flag is set. In the last row 0x7FFFFFFF & INT32_MIN is 0, so the flag is missing.
INSTANTIATE_TEST_SUITE_P(IrregularValues, FlagTest,
                         ::testing::Values(FlagCase{"zero flag in zero", 0, 0, true},
                                           FlagCase{"zero flag in anything", 0x2A, 0, true},
                                           FlagCase{"one of two", 0b011, 0b001, true},
                                           FlagCase{"two of one", 0b001, 0b011, false},
                                           FlagCase{"undeclared bit set", 1 << 20, 1 << 20, true},
                                           FlagCase{"undeclared bit missing", 0b111, 1 << 20, false},
                                           FlagCase{"all bits hold everything", -1, 0x7FFF, true},
                                           FlagCase{"sign bit as a flag", INT32_MIN, INT32_MIN, true},
                                           FlagCase{"sign bit missing", 0x7FFFFFFF, INT32_MIN, false}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "one of two" becomes "one_of_two". New labels must be
                             // unique and hold no other punctuation.
                             std::string name = info.param.label;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(FlagMembers, SpecificMembersAndTheirOddValues) {
    EXPECT_TRUE(EnemyFlagsExtensions::IsSet(EnemyFlags::Sleep | EnemyFlags::Static, EnemyFlags::Sleep));
    EXPECT_FALSE(EnemyFlagsExtensions::IsSet(EnemyFlags::Sleep, EnemyFlags::Sleep | EnemyFlags::Static));
    // None is bit 0, not the empty set: a set without it does not hold it.
    EXPECT_FALSE(CollisionExtensions::IsSet(Physics2DCollision::Bottom, Physics2DCollision::None));
    EXPECT_TRUE(
        CollisionExtensions::IsSet(Physics2DCollision::None | Physics2DCollision::Top, Physics2DCollision::None));
    // Whatever its name suggests, All lacks at least one bit of Position.
    EXPECT_FALSE(Physics2DResetExtensions::IsSet(Physics2DResetFlags::All, Physics2DResetFlags::Position));
    // Trigger phases start at bit 1, so bit 0 holds none of them.
    EXPECT_FALSE(TriggerTypeExtensions::IsSet(Bits<TriggerType>(1), TriggerType::Enter));
    EXPECT_TRUE(TriggerTypeExtensions::IsSet(TriggerType::Enter | TriggerType::Exit, TriggerType::Exit));
}

// Content may name members or give their stored numbers; both must land on the same value.
TEST(EnumContent, NamesAndNumbersReadAsTheStoredValues) {
    // The type of the target picks the enum to read. The target is a copy, so its changed value
    // gets out only through the returned integer.
    const auto read = [](const char* json, auto target) {
        engine::ReadContext context("test");
        engine::Read(boost::json::parse(json), target, context);
        // EXPECT, so a reading error is reported with its JSON and the value is still compared by
        // the caller.
        EXPECT_FALSE(context.HasErrors()) << json;
        return static_cast<std::int32_t>(target);
    };
    EXPECT_EQ(read("\"Victory\"", Game::PlayerAnimationState::Respawn), 14);
    EXPECT_EQ(read("14", Game::PlayerAnimationState::Respawn), 14);
    EXPECT_EQ(read("\"None\"", Physics2DResetFlags{}), 1);
    EXPECT_EQ(read("\"Enter\"", TriggerType{}), 2);
    // 32768 is 1 << 15, the bit just above the 0x7FFF mask used in the table.
    EXPECT_EQ(read("\"AnyOpposite\"", Physics2DCollision{}), 32768);
    // A combination has no name but is a legal stored value.
    EXPECT_EQ(read("6", TriggerType{}), 6);
}

} // namespace
