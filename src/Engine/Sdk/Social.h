#pragma once

#include <functional>

namespace engine {

// Stand-in of the social SDK, journaled under "social". Init calls back at the async pump of a
// later frame; configured to fail, it logs a warning and never calls back.
class Social {
public:
    static void Init(std::function<void()> onInitialised);
    static bool IsInitialised();
    static void EnableAutoEventLogging(bool enabled);
};

} // namespace engine
