/*
 * A group record that owns its tags in order, next to the identity it inherits.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTagContainer.h"

namespace Arvix::Tags {

class ArTagsGroupContainer : public Types::ArTypeContainer {
public:
    ArTagsGroupContainer() = default;
    const std::vector<ArTagContainer>& Tags() const { return _tags; }

private:
    std::vector<ArTagContainer> _tags;

    // A new field must be listed here too, or description-driven code won't see it.
    BOOST_DESCRIBE_CLASS(ArTagsGroupContainer, (Types::ArTypeContainer), (), (), (_tags))
};

} // namespace Arvix::Tags
