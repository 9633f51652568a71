#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Arvix::Types {

// Identifies a group of scenes.
class ArScenesGroup final : public ArType {
public:
    ArScenesGroup() = default;
    ArScenesGroup(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Arvix::Types
