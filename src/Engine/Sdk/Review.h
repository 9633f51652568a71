#pragma once

#include <memory>

#include "Engine/Loop/AsyncOperation.h"

namespace engine {

// Stand-in of the platform's in-app review flow, journaled under "review": a prompt is first
// requested, then launched. Nothing is shown. Each step completes at the async pump of a later
// frame or fails as configured; launching without a completed request fails.
class Review {
public:
    static std::shared_ptr<AsyncOperation> RequestPrompt();
    static std::shared_ptr<AsyncOperation> LaunchPrompt();
};

} // namespace engine
