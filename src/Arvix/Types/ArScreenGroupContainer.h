/*
 * The middle level of the UI catalogue: a named group that owns its screen records by value, so
 * copying a group copies its screens too.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArScreenContainer.h"

namespace Arvix::Types {

class ArScreenGroupContainer : public ArTypeContainer {
public:
    ArScreenGroupContainer() = default;
    const std::vector<ArScreenContainer>& ScreenContainers() const { return screenContainers; }

private:
    std::vector<ArScreenContainer> screenContainers;

    BOOST_DESCRIBE_CLASS(ArScreenGroupContainer, (ArTypeContainer), (), (), (screenContainers))
};

} // namespace Arvix::Types
