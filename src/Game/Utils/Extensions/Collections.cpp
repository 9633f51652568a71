/*
 * Keeps one generator alive between calls, so successive queue shuffles continue its sequence.
 */
#include "Game/Utils/Extensions/Collections.h"

namespace Game::Extensions::detail {

PseudoRandom& SharedRng() {
    static PseudoRandom generator;
    return generator;
}

} // namespace Game::Extensions::detail
