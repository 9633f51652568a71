#pragma once

#include <boost/describe/class.hpp>

#include "Game/Enums/Physics2DResetFlags.h"

namespace Game {

// Request to restore the body from its defaults in the next physics step. A request holding only
// None is neither applied nor removed.
struct Physics2DReset {
    Physics2DResetFlags ResetFlags{};

    // A fresh request has no flag set, not even None.
    static void Reset(Physics2DReset& value) { value.ResetFlags = static_cast<Physics2DResetFlags>(0); }
};
BOOST_DESCRIBE_STRUCT(Physics2DReset, (), (ResetFlags))

} // namespace Game
