#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Arvix::Types {

// Identifies one button of a screen.
class ArButton final : public ArType {
public:
    ArButton() = default;
    ArButton(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Arvix::Types
