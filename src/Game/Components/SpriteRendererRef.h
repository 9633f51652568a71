/*
 * Ties an entity to an engine sprite renderer through one described member, which reflection can
 * reach by name.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The entity's sprite renderer.
struct SpriteRendererRef {
    engine::Ref<engine::SpriteRenderer> SpriteRenderer{};
};
BOOST_DESCRIBE_STRUCT(SpriteRendererRef, (), (SpriteRenderer))

} // namespace Game
