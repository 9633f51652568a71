#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "Arvix/Analytics/ArAnalyticsEventParameterTypes.h"

namespace Arvix::Analytics {

// A parameter's value: a number of the parameter's kind or a text, as the event built it.
using ArAnalyticsValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string>;

// One typed parameter of an analytics event, under the key the back end receives.
class ArAnalyticsParameter {
public:
    ArAnalyticsParameter() = default;
    ArAnalyticsParameter(ArAnalyticsEventParameterTypes type, std::string name, ArAnalyticsValue value)
        : parameterType(type), parameterName(std::move(name)), parameterValue(std::move(value)) {}

    ArAnalyticsEventParameterTypes ParameterType() const { return parameterType; }
    const std::string& ParameterName() const { return parameterName; }
    const ArAnalyticsValue& ParameterValue() const { return parameterValue; }

    // Replaces kind and value; the name stays.
    void SetParameter(ArAnalyticsEventParameterTypes type, ArAnalyticsValue value) {
        parameterType = type;
        parameterValue = std::move(value);
    }

private:
    ArAnalyticsEventParameterTypes parameterType = ArAnalyticsEventParameterTypes::Double;
    std::string parameterName;
    ArAnalyticsValue parameterValue;
};

} // namespace Arvix::Analytics
