#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Loop/Application.h"

namespace Game {

// A frame rate for one platform, as authored; nothing reads it at run time.
struct PlatformFrameRate {
    engine::RuntimePlatform Platform = engine::RuntimePlatform::LinuxPlayer;
    int FPS = 0;
};
BOOST_DESCRIBE_STRUCT(PlatformFrameRate, (), (Platform, FPS))

} // namespace Game
