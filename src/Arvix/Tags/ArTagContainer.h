#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArTypeContainer.h"

namespace Arvix::Tags {

// One tag of the tags database.
class ArTagContainer : public Types::ArTypeContainer {
public:
    ArTagContainer() = default;

private:
    BOOST_DESCRIBE_CLASS(ArTagContainer, (Types::ArTypeContainer), (), (), ())
};

} // namespace Arvix::Tags
