/*
 * Checks the flag, stepping and random helpers in Extensions on small enums made for the purpose.
 * Each enum covers one condition the helpers depend on: 32-bit or 8-bit storage, a zero first
 * member, a negative value, no members at all. The tests call the helpers directly and compare
 * values, exceptions and messages, sharing no state. Operands of different enum types are mixed on
 * purpose, because the helpers work on the underlying integers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

#include <boost/describe/enum.hpp>

#include "Game/Utils/Extensions.h"

namespace {

namespace Extensions = Game::Extensions;

enum class Flags : std::int32_t { A = 1, B = 2, C = 4 };
// Lists the enumerators for Boost.Describe; one left out of this list would be unknown to
// reflection.
BOOST_DESCRIBE_ENUM(Flags, A, B, C)

enum class Other : std::int32_t { X = 1, Y = 2 };
BOOST_DESCRIBE_ENUM(Other, X, Y)

enum class Small : std::int8_t { One = 1, Two = 2 };
BOOST_DESCRIBE_ENUM(Small, One, Two)

enum class Letters : std::int32_t { P = 0, Q = 1, R = 2 };
BOOST_DESCRIBE_ENUM(Letters, P, Q, R)

// Declared out of value order on purpose: members are ordered by their unsigned values.
enum class Signed : std::int32_t { Minus = -1, Zero = 0, One = 1 };
BOOST_DESCRIBE_ENUM(Signed, One, Minus, Zero)

enum class Empty : std::int32_t {};
BOOST_DESCRIBE_ENUM(Empty)

constexpr Flags F(int bits) { return static_cast<Flags>(bits); }

TEST(EnumFlagsTest, AddAndRemoveCombineBits) {
    EXPECT_EQ(Extensions::ArAdd(Flags::A, Flags::B), F(3));
    EXPECT_EQ(Extensions::ArAdd(F(3), Flags::B), F(3));
    EXPECT_EQ(Extensions::ArRemove(F(7), Flags::B), F(5));
    // Removing a bit that is not set changes nothing.
    EXPECT_EQ(Extensions::ArRemove(Flags::A, Flags::B), Flags::A);
    // The receiver may be of another type, or a plain int.
    EXPECT_EQ(Extensions::ArAdd(Other::Y, Flags::C), F(6));
    EXPECT_EQ(Extensions::ArAdd(8, Flags::A), F(9));
}

TEST(EnumFlagsTest, HasFlagAndIsCompareIntegers) {
    struct Case {
        int type, value;
        bool hasFlag;
    };
    // A flag is present when all of its bits are, so 5 (101) has 4 but not 2. Zero asks for no
    // bits and is found even in 0; -1 has every bit set.
    const Case cases[] = {{5, 1, true}, {5, 4, true}, {5, 2, false}, {5, 5, true},
                          {5, 0, true}, {0, 0, true}, {-1, 6, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::ArHasFlag(F(c.type), F(c.value)), c.hasFlag) << c.type << " has " << c.value;

    EXPECT_TRUE(Extensions::ArIs(Other::X, Flags::A));
    EXPECT_FALSE(Extensions::NotIs(Other::X, Flags::A));
    EXPECT_FALSE(Extensions::ArIs(Other::Y, Flags::A));
    EXPECT_TRUE(Extensions::NotIs(Other::Y, Flags::A));
}

// Needs two layers of exception: an outer std::invalid_argument with the exact text, and a nested
// EnumConversionError. rethrow_if_nested simply returns if nothing is nested, and that fails the
// check too.
template <class Operation>
void ExpectArgumentError(Operation operation, const std::string& message) {
    try {
        operation();
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), message);
        EXPECT_THROW(std::rethrow_if_nested(error), Game::EnumConversionError);
    }
}

TEST(EnumFlagsTest, TypesNotBackedByThirtyTwoBitsFailAsEachOperationStates) {
    ExpectArgumentError([] { Extensions::ArAdd(Small::One, Small::Two); },
                        "Could not append value from enumerated type 'Small'.");
    ExpectArgumentError([] { Extensions::ArRemove(Flags::A, Small::Two); },
                        "Could not remove value from enumerated type 'Small'.");
    // The message names the type of the second operand, here Flags, although Small is the one that
    // is not 32 bits wide.
    ExpectArgumentError([] { Extensions::ArAdd(Small::One, Flags::B); },
                        "Could not append value from enumerated type 'Flags'.");
    // Comparisons answer false instead of throwing, even for equal values, and NotIs is then true.
    EXPECT_FALSE(Extensions::ArHasFlag(Small::One, Small::One));
    EXPECT_FALSE(Extensions::ArIs(Small::One, Small::One));
    EXPECT_TRUE(Extensions::NotIs(Small::One, Small::One));
    EXPECT_THROW(Extensions::ArNext<Small>(Small::One), Game::EnumConversionError);
    EXPECT_THROW(Extensions::ArRandom<Small>(), Game::EnumConversionError);
}

TEST(EnumFlagsTest, NextStepsThroughMembersInUnsignedValueOrder) {
    EXPECT_EQ(Extensions::ArNext<Letters>(Letters::P), Letters::Q);
    EXPECT_EQ(Extensions::ArNext<Letters>(Letters::Q), Letters::R);
    EXPECT_EQ(Extensions::ArNext<Letters>(Letters::R), Letters::P);
    EXPECT_EQ(Extensions::ArNext<Letters>(static_cast<Letters>(3)), Letters::P) << "an undeclared value";
    // As unsigned values the order is 0, 1, 4294967295, so One steps to Minus and Minus wraps to
    // Zero.
    EXPECT_EQ(Extensions::ArNext<Signed>(Signed::Zero), Signed::One);
    EXPECT_EQ(Extensions::ArNext<Signed>(Signed::One), Signed::Minus);
    EXPECT_EQ(Extensions::ArNext<Signed>(Signed::Minus), Signed::Zero);
    // The position is found in the receiver's own list and applied to T's.
    EXPECT_EQ(Extensions::ArNext<Flags>(Letters::P), Flags::B);
    // Q is at position 1 of three, so the next position is 2, which Other with its two members
    // does not have.
    EXPECT_THROW(Extensions::ArNext<Other>(Letters::Q), std::out_of_range);
}

TEST(EnumFlagsTest, RandomDrawsEveryMemberEvenly) {
    std::map<Letters, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[Extensions::ArRandom<Letters>()];
    // A member that was never drawn would be missing from the map, not counted as 0.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [member, count] : counts) {
        // 1000 draws are expected per member with a standard deviation of about 26, so the bounds
        // are more than five deviations away.
        EXPECT_GT(count, 850) << static_cast<int>(member);
        EXPECT_LT(count, 1150) << static_cast<int>(member);
    }
    EXPECT_THROW(Extensions::ArRandom<Empty>(), std::out_of_range);
}

} // namespace
