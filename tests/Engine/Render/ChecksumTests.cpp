/*
 * Checks Crc32 and Adler32 against fixed expected values, on short strings and on 100000-byte
 * buffers, then checks that a checksum can be carried across a split.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "Engine/Render/Checksums.h"

namespace engine {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view s) {
    // The span borrows the string's storage and must not outlive it; the literals passed here last
    // for the whole run.
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> data(size);
    // The cast keeps the low 8 bits: i = 37 gives 259, stored as 3.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    return data;
}

TEST(ChecksumTests, KnownValues) {
    EXPECT_EQ(Crc32({}), 0u);
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Bytes("IEND")), 0xAE426082u); // the trailer of every PNG
    EXPECT_EQ(Adler32({}), 1u);
    EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(Adler32(Bytes("123456789")), 0x091E01DEu);
}

// Long inputs run past the point where Adler-32's sums must be reduced, and all-0xFF bytes
// make the sums grow fastest.
TEST(ChecksumTests, LongInputsMatchReference) {
    const auto pattern = Pattern(100000);
    EXPECT_EQ(Adler32(pattern), 0x6A10942Fu);
    EXPECT_EQ(Crc32(pattern), 0x0EAF0153u);
    const std::vector<std::uint8_t> ones(100000, 0xFF);
    EXPECT_EQ(Adler32(ones), 0x149A302Cu);
}

TEST(ChecksumTests, ContinuingOverPiecesEqualsWhole) {
    const auto data = Pattern(20000);
    const std::span<const std::uint8_t> all(data);
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{5552}, std::size_t{12345}}) {
        SCOPED_TRACE(cut);
        // The second argument is the checksum of the bytes before the cut. With cut 0 that is the
        // checksum of no bytes, which must work as a starting value.
        EXPECT_EQ(Crc32(all.subspan(cut), Crc32(all.first(cut))), Crc32(all));
        EXPECT_EQ(Adler32(all.subspan(cut), Adler32(all.first(cut))), Adler32(all));
    }
}

} // namespace
} // namespace engine
