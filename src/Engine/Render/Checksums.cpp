/*
 * Computes CRC-32 through a table built at compile time and Adler-32 as two running sums. Neither
 * keeps state between calls: the earlier result passed in is all that is needed to resume.
 */
#include "Engine/Render/Checksums.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Entry 128 shifts down to 1 in seven steps, and the eighth turns it into 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto CrcTable = MakeCrcTable();

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc) {
    // Undoes the inversion made on return, so a previous result resumes the raw register and empty
    // data gives `crc` back unchanged.
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (std::uint8_t byte : data) c = CrcTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> data, std::uint32_t adler) {
    constexpr std::uint32_t Mod = 65521;
    // 5552 is the largest run whose sums cannot overflow 32 bits before the reduction.
    constexpr std::size_t MaxRun = 5552;
    std::uint32_t a = adler & 0xFFFFu;
    std::uint32_t b = adler >> 16;
    std::size_t i = 0;
    while (i < data.size()) {
        std::size_t end = std::min(data.size(), i + MaxRun);
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        a %= Mod;
        b %= Mod;
    }
    return (b << 16) | a;
}

} // namespace engine
