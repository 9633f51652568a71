#pragma once

#include <cstdint>

#include "Engine/Sdk/Sdk.h"

namespace engine {

// The process-wide state of one stand-in, rebuilt from scratch whenever Sdk::ResetForTests has
// run since it was last used. Each stand-in passes its own (file-local) state type.
template <class T>
T& SdkState() {
    static T state;
    static std::uint64_t generation = Sdk::Generation();
    if (generation != Sdk::Generation()) {
        state = T{};
        generation = Sdk::Generation();
    }
    return state;
}

} // namespace engine
