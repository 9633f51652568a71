/*
 * Compile-time constants for identifiers; NONE is the name that a default-constructed ArType
 * starts with.
 */
#pragma once

#include <string_view>

#include "Arvix/Core/Guid.h"

namespace Arvix::Types {

class ArConstants {
public:
    ArConstants() = delete;

    static constexpr std::string_view EmptyGUIDString = "00000000-0000-0000-0000-000000000000";
    static constexpr Core::Guid EmptyGUID{};
    static constexpr std::string_view NONE = "None";
};

} // namespace Arvix::Types
