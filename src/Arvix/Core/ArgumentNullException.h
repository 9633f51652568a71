#pragma once

#include <stdexcept>
#include <string>

namespace Arvix::Core {

// Raised when a required argument is null; names the parameter.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

} // namespace Arvix::Core
