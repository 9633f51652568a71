#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/Guid.h"

namespace Game {

// A collectable whose collection the bag remembers, by the object's persistent identifier.
struct Pickup {
    Arvix::Core::Guid GUID{};
};
BOOST_DESCRIBE_STRUCT(Pickup, (), (GUID))

} // namespace Game
