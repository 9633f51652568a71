#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArTypeContainer.h"
#include "Engine/Graphics/Sprite.h"

namespace Game {

// A sprites-palette entry: the sprite and its icon (a texture's content id).
class ArObjectPaletteSpriteContainer : public Arvix::Types::ArTypeContainer {
public:
    engine::Sprite spriteReference;
    std::string objectIconReference;

    BOOST_DESCRIBE_CLASS(ArObjectPaletteSpriteContainer, (Arvix::Types::ArTypeContainer),
                         (spriteReference, objectIconReference), (), ())
};

} // namespace Game
