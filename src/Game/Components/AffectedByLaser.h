#pragma once

#include <boost/describe/class.hpp>

namespace Game {

// An entity that receives laser enter, stay and exit events. Affected: a beam hit it in the
// previous physics step.
struct AffectedByLaser {
    bool Affected = false;
};
BOOST_DESCRIBE_STRUCT(AffectedByLaser, (), (Affected))

} // namespace Game
