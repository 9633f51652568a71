#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArTypeContainer.h"

namespace Game {

// A named level identifier record; it carries nothing beyond its name and id.
class LevelContainer : public Arvix::Types::ArTypeContainer {
public:
    LevelContainer() = default;

private:
    BOOST_DESCRIBE_CLASS(LevelContainer, (Arvix::Types::ArTypeContainer), (), (), ())
};

} // namespace Game
