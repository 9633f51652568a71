#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArTypeContainer.h"

namespace Arvix::Events {

// One event of the events database.
class ArEventContainer : public Types::ArTypeContainer {
public:
    ArEventContainer() = default;

private:
    BOOST_DESCRIBE_CLASS(ArEventContainer, (Types::ArTypeContainer), (), (), ())
};

} // namespace Arvix::Events
