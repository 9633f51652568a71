#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The entity's line renderer.
struct LineRendererRef {
    engine::Ref<engine::LineRenderer> LineRenderer{};
};
BOOST_DESCRIBE_STRUCT(LineRendererRef, (), (LineRenderer))

} // namespace Game
