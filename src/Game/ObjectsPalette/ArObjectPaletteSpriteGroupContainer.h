/*
 * Extends the ArTypeContainer base with a list of sprite entries held by value.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArTypeContainer.h"
#include "Game/ObjectsPalette/ArObjectPaletteSpriteContainer.h"

namespace Game {

// A named group of sprites-palette entries.
class ArObjectPaletteSpriteGroupContainer : public Arvix::Types::ArTypeContainer {
public:
    std::vector<ArObjectPaletteSpriteContainer> objectGroup;

    // Naming the base here lets a walk over described members reach the inherited ones too.
    BOOST_DESCRIBE_CLASS(ArObjectPaletteSpriteGroupContainer, (Arvix::Types::ArTypeContainer), (objectGroup), (), ())
};

} // namespace Game
