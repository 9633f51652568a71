#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

#include "Engine/Reflection/Json.h"

namespace engine {

// Names an audio event by its 16-byte id. In content it is the GUID text
// ("204dca78-7f21-4eda-b41a-f2e96634fd4a"), or null / "" for no event. The four 32-bit parts
// are the 32 hex digits of that text taken eight at a time, in order.
struct EventReference {
    std::array<std::uint32_t, 4> parts{};

    bool IsNull() const { return parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0; }
    std::uint32_t Part(int index) const { return parts[static_cast<std::size_t>(index & 3)]; }

    // Lowercase or uppercase hex with the dashes at 8, 13, 18 and 23; nothing when malformed.
    static std::optional<EventReference> Parse(std::string_view guidText);
    // Lowercase GUID text.
    std::string ToString() const;

    friend bool operator==(const EventReference&, const EventReference&) = default;
};

template <>
struct JsonTraits<EventReference> {
    static void Read(const boost::json::value& json, EventReference& target, ReadContext& context);
    static boost::json::value Write(const EventReference& value);
};

} // namespace engine

template <>
struct std::hash<engine::EventReference> {
    std::size_t operator()(const engine::EventReference& ref) const noexcept {
        std::size_t seed = 0;
        for (std::uint32_t part : ref.parts) seed = seed * 1000003u ^ part;
        return seed;
    }
};
