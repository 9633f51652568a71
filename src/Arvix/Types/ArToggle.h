#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Arvix::Types {

// Identifies one toggle of a screen.
class ArToggle final : public ArType {
public:
    ArToggle() = default;
    ArToggle(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Arvix::Types
