#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Arvix::Tags {

// Identifies a tag with which the game classifies its objects.
class ArTag final : public Types::ArType {
public:
    ArTag() = default;
    ArTag(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Arvix::Tags
