#include "Engine/Core/AreaState.h"

#include <cstdio>
#include <cstdlib>

namespace engine::context_detail {

void NoEngine(const char* area) {
    // Nothing sensible can run without the state; a clear line beats a null dereference.
    std::fprintf(stderr, "engine: %s reached with no engine context alive (construct an engine::Engine first)\n", area);
    std::abort();
}

} // namespace engine::context_detail
