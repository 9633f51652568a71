/*
 * Checks that identifiers convert to text and bytes and back, that malformed input yields no
 * value, and that generated identifiers are distinct and carry their version digit.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include "Arvix/Core/Guid.h"

namespace {

using Arvix::Core::Guid;

TEST(GuidValue, TextAndByteFormsRoundTripInTheConventionalOrder) {
    auto guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups are stored with their bytes reversed and the last two as written:
    // 00112233 becomes 33 22 11 00, while 8899 stays 88 99.
    const std::array<std::uint8_t, 16> expected{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                                0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(guid->ToByteArray(), expected);
    EXPECT_EQ(Guid::FromByteArray(expected), guid);

    // The bad texts include one digit too few, a wrong separator, a non-hexadecimal digit and one
    // digit too many.
    for (const char* bad : {"", "00112233-4455-6677-8899-aabbccddeef", "00112233x4455-6677-8899-aabbccddeeff",
                            "0011223g-4455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddeeff0"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    EXPECT_FALSE(Guid::FromByteArray(std::vector<std::uint8_t>(15)));
    EXPECT_FALSE(Guid::FromByteArray(std::vector<std::uint8_t>(17)));
}

TEST(GuidValue, NewIdentifiersAreDistinctVersionFourAndNeverEmpty) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        Guid guid = Guid::NewGuid();
        EXPECT_FALSE(guid.IsEmpty());
        const std::string text = guid.ToString();
        // Eight digits, a hyphen, four digits and a hyphen come first, so index 14 is the leading
        // digit of the third group, which holds the version.
        EXPECT_EQ(text[14], '4');
        EXPECT_TRUE(seen.insert(guid).second);
    }
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

} // namespace
