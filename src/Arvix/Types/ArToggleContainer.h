/*
 * A toggle record with no payload: the name and id inherited from ArTypeContainer are all it
 * stores.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArTypeContainer.h"

namespace Arvix::Types {

class ArToggleContainer : public ArTypeContainer {
public:
    ArToggleContainer() = default;

private:
    BOOST_DESCRIBE_CLASS(ArToggleContainer, (ArTypeContainer), (), (), ())
};

} // namespace Arvix::Types
