/*
 * Turns analytics values and property lists into JSON; the list conversion goes through the
 * single-value one, which sends floats through a step of their own.
 */
#include "Engine/Sdk/AnalyticsProperties.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "Engine/Reflection/Json.h"

namespace engine {
namespace {

// Goes through text to avoid widening noise: 0.1f prints as "0.1" and is read as the double 0.1,
// whereas a plain cast would give 0.10000000149.
boost::json::value FloatToJson(float value) {
    // JSON has no number for NaN or infinity, so these take a separate path.
    if (!std::isfinite(value)) return detail::WriteDouble(value);
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    const auto parsed = std::from_chars(text, printed.ptr, shortest);
    if (printed.ec != std::errc() || parsed.ec != std::errc() || static_cast<float>(shortest) != value)
        return boost::json::value(static_cast<double>(value));
    return boost::json::value(shortest);
}

} // namespace

boost::json::value AnalyticsValueToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> boost::json::value {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, float>) return FloatToJson(v);
            else if constexpr (std::is_same_v<V, std::string>) return boost::json::value(v);
            else return boost::json::value(static_cast<std::int64_t>(v));
        },
        value);
}

boost::json::object AnalyticsPropertiesToJson(const AnalyticsProperties& properties) {
    boost::json::object json;
    for (const auto& [name, value] : properties) {
        // Checked before the assignment, which would silently overwrite the first value.
        if (json.contains(name))
            throw std::invalid_argument(fmt::format("analytics property '{}' is given twice", name));
        json[name] = AnalyticsValueToJson(value);
    }
    return json;
}

} // namespace engine
