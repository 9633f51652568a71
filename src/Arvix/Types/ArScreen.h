/*
 * A kind of its own for screen identifiers, adding no data or behaviour to what ArType holds.
 */
#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Arvix::Types {

// Identifies one screen.
class ArScreen final : public ArType {
public:
    ArScreen() = default;
    ArScreen(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Arvix::Types
