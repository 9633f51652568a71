#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTag.h"

namespace Game {

// The object's gameplay tag, tested by contacts, damage, pickups and deaths.
struct TagRef {
    Arvix::Tags::ArTag Tag{};

    // A fresh tag never carries a removed entity's one.
    static void Reset(TagRef& value) { value.Tag = Arvix::Tags::ArTag(); }
};
BOOST_DESCRIBE_STRUCT(TagRef, (), (Tag))

} // namespace Game
