#pragma once

#include <string>
#include <utility>

#include "Arvix/Types/ArType.h"

namespace Arvix::Events {

// Names a message of the events service.
class ArEvent final : public Types::ArType {
public:
    ArEvent() = default;
    ArEvent(std::string id_, std::string name_) : ArType(std::move(id_), std::move(name_)) {}
};

} // namespace Arvix::Events
