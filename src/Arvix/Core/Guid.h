#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Arvix::Core {

// A 128-bit identifier. The empty value (all zero) names nothing. Text is the 36-character
// hyphenated lowercase form; the byte-array form is the conventional one, whose first three
// groups are little-endian: "00112233-4455-6677-8899-aabbccddeeff" is 33 22 11 00 55 44 77 66 88 99
// aa bb cc dd ee ff.
class Guid {
public:
    constexpr Guid() = default;

    // Random (version 4); never empty.
    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }
    // Null for anything but the 36-character hyphenated form (either case).
    static std::optional<Guid> Parse(std::string_view text);
    // Null unless exactly 16 bytes.
    static std::optional<Guid> FromByteArray(std::span<const std::uint8_t> bytes);

    std::array<std::uint8_t, 16> ToByteArray() const;
    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid(); }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

    std::size_t Hash() const;

private:
    // In text order.
    std::array<std::uint8_t, 16> _bytes{};
};

} // namespace Arvix::Core

template <>
struct std::hash<Arvix::Core::Guid> {
    std::size_t operator()(const Arvix::Core::Guid& guid) const noexcept { return guid.Hash(); }
};
