#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Arvix::Tags {

// Identifies a group of tags.
class ArTagsGroup final : public Types::ArType {
public:
    ArTagsGroup() = default;
    ArTagsGroup(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Arvix::Tags
