#pragma once

#include <memory>
#include <string>

#include <boost/describe/enum.hpp>

#include "Engine/Core/AreaState.h"

namespace engine {

// The platforms a build can run on; this one runs on Linux only.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
BOOST_DESCRIBE_ENUM(RuntimePlatform, LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer)

class Application {
public:
    static bool IsEditor() { return false; }
    static RuntimePlatform Platform() { return RuntimePlatform::LinuxPlayer; }
    static bool IsDevelopmentBuild();
    static const std::string& Version();
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    // Asks the main loop to save, unload every scene and stop at the end of the frame.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitForTests();
    // Opening pages is left to the platform; here it is logged.
    static void OpenURL(const std::string& url);

    // Headless, no quit pending, a 960x540 screen at 60 Hz, no frame cap; made by the engine
    // context, and the screen's values with it.
    static std::unique_ptr<AreaState> NewState();
};

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // Whole hertz; 60 when the platform reports none.
    static int RefreshRate();
    static void SetRefreshRate(int hertz);
    // A frame cap in a window; ignored when headless. 0 or less means uncapped.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetSleepTimeoutNever() {}
};

} // namespace engine
