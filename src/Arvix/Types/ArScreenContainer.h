/*
 * Groups the button and toggle records that belong to one screen under that screen's own name and
 * id. ArUIDatabase walks both lists when it builds its tables.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArButtonContainer.h"
#include "Arvix/Types/ArToggleContainer.h"

namespace Arvix::Types {

class ArScreenContainer : public ArTypeContainer {
public:
    ArScreenContainer() = default;
    const std::vector<ArButtonContainer>& ButtonContainers() const { return buttonContainers; }
    const std::vector<ArToggleContainer>& ToggleContainers() const { return toggleContainers; }

private:
    std::vector<ArButtonContainer> buttonContainers;
    std::vector<ArToggleContainer> toggleContainers;

    // Boost.Describe exposes these members under their exact spelling, here without a leading
    // underscore.
    BOOST_DESCRIBE_CLASS(ArScreenContainer, (ArTypeContainer), (), (), (buttonContainers, toggleContainers))
};

} // namespace Arvix::Types
