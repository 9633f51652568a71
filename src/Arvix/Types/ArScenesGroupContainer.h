/*
 * Nests scene records under a named group record; callers read the list through Scenes(), while
 * Boost.Describe exposes the private member to reflection.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArSceneContainer.h"

namespace Arvix::Types {

class ArScenesGroupContainer : public ArTypeContainer {
public:
    ArScenesGroupContainer() = default;
    const std::vector<ArSceneContainer>& Scenes() const { return _scenes; }

private:
    std::vector<ArSceneContainer> _scenes;

    BOOST_DESCRIBE_CLASS(ArScenesGroupContainer, (ArTypeContainer), (), (), (_scenes))
};

} // namespace Arvix::Types
