#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

namespace engine {

using AnalyticsValue = std::variant<std::int32_t, float, std::string>;
// Name-to-value properties of an analytics event, in the order they were added.
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

// Integers as JSON integers, floats as JSON doubles (shortest text that reads back as the same
// float, so the kind survives a round trip even for whole values), text as strings.
boost::json::value AnalyticsValueToJson(const AnalyticsValue& value);
// Throws std::invalid_argument naming a property that appears twice.
boost::json::object AnalyticsPropertiesToJson(const AnalyticsProperties& properties);

} // namespace engine
