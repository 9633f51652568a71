/*
 * Converts event ids between GUID text and four 32-bit parts, and reads and writes them as JSON.
 * Reading goes through Parse and writing through ToString, so uppercase input comes back out as
 * lowercase. A null id is written as JSON null, not as a GUID of zeros.
 */
#include "Engine/Audio/EventReference.h"

#include <fmt/format.h>

namespace engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<EventReference> EventReference::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    EventReference ref;
    int digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) return std::nullopt;
        // digit counts hex digits and skips dashes, so the ninth digit, at text index 9, is the
        // first to go into parts[1].
        std::uint32_t& part = ref.parts[static_cast<std::size_t>(digit / 8)];
        // Earlier digits move up four bits for each new one: "20" gives 0x2, then 0x20, and the
        // first of eight digits ends in the top bits.
        part = (part << 4) | static_cast<std::uint32_t>(value);
        ++digit;
    }
    return ref;
}

std::string EventReference::ToString() const {
    // Padding to eight digits keeps the offsets below fixed; a part of 0x1f must give "0000001f".
    const std::string hex = fmt::format("{:08x}{:08x}{:08x}{:08x}", parts[0], parts[1], parts[2], parts[3]);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

void JsonTraits<EventReference>::Read(const boost::json::value& json, EventReference& target, ReadContext& context) {
    if (json.is_null()) {
        target = EventReference{};
        return;
    }
    const auto* text = json.if_string();
    if (!text) {
        context.Fail(fmt::format("expected an event id (GUID text) or null, got {}", detail::JsonKindName(json)));
        return;
    }
    if (text->empty()) {
        target = EventReference{};
        return;
    }
    auto parsed = EventReference::Parse(std::string_view(*text));
    if (!parsed) {
        context.Fail(fmt::format("\"{}\" is not an event id (GUID text)", std::string_view(*text)));
        return;
    }
    target = *parsed;
}

boost::json::value JsonTraits<EventReference>::Write(const EventReference& value) {
    if (value.IsNull()) return nullptr;
    return boost::json::value(value.ToString());
}

} // namespace engine
