/*
 * Answers from a static local, so the first lookup's result lasts.
 */
#include "Game/Utils/LayerMaskUtil.h"

namespace Game {

engine::LayerMask LayerMaskUtil::Ground() {
    static const engine::LayerMask ground(engine::LayerMask::GetMask("Ground"));
    return ground;
}

} // namespace Game
