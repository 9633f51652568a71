#pragma once

#include "Engine/Physics/LayerMask.h"

namespace Game {

class LayerMaskUtil {
public:
    // Only the bit of the layer named "Ground", looked up once, on first use.
    static engine::LayerMask Ground();
};

} // namespace Game
