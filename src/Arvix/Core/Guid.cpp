/*
 * Makes, reads and writes 128-bit identifiers, all of them around one array of sixteen bytes kept
 * in text order. Text parsing and printing walk that array directly, while the byte-array form
 * goes through a permutation table in both directions. Random identifiers come from a generator
 * private to this code.
 */
#include "Arvix/Core/Guid.h"

#include <random>

namespace Arvix::Core {
namespace {

// Positions, in text order, of the bytes of the byte-array form.
constexpr std::array<std::size_t, 16> kArrayOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// Returns -1 for a character that is no hex digit, which Parse tests for.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Built and seeded on the first call, then shared by every later one.
std::mt19937_64& Generator() {
    // Kept apart from the game's random source, which runs seeded and must not be disturbed.
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

} // namespace

Guid Guid::NewGuid() {
    Guid guid;
    std::uint64_t high = Generator()();
    std::uint64_t low = Generator()();
    // Splits both numbers highest byte first: at i = 0 the shift is 56, at i = 7 it is 0.
    for (int i = 0; i < 8; ++i) {
        guid._bytes[i] = static_cast<std::uint8_t>(high >> (8 * (7 - i)));
        guid._bytes[8 + i] = static_cast<std::uint8_t>(low >> (8 * (7 - i)));
    }
    // Stamps version 4 and the variant bits over random ones: 0xff becomes 0x4f in byte 6 and 0xbf
    // in byte 8. These fixed bits are also why the result can't equal the empty value.
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0f) | 0x40);
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3f) | 0x80);
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid guid;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        // Reading i + 1 stays inside the text: every group has an even number of digits, so the
        // last pair is at 34 and 35.
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        guid._bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return guid;
}

std::optional<Guid> Guid::FromByteArray(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 16) return std::nullopt;
    Guid guid;
    // The table only swaps positions (0 with 3, 1 with 2, 4 with 5, 6 with 7), so it is its own
    // inverse and ToByteArray can use it unchanged.
    for (std::size_t i = 0; i < 16; ++i) guid._bytes[kArrayOrder[i]] = bytes[i];
    return guid;
}

std::array<std::uint8_t, 16> Guid::ToByteArray() const {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; ++i) bytes[i] = _bytes[kArrayOrder[i]];
    return bytes;
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kDigits[_bytes[i] >> 4]);
        text.push_back(kDigits[_bytes[i] & 0x0f]);
    }
    return text;
}

std::size_t Guid::Hash() const {
    std::uint64_t hash = 1469598103934665603ull;
    // Multiplying after each byte makes the order of the bytes count, not just their values.
    for (std::uint8_t b : _bytes) hash = (hash ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

} // namespace Arvix::Core
