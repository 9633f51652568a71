#pragma once

#include <memory>
#include <string>

#include "Engine/Render/Image.h"

namespace engine {

// A desktop window that shows finished frames. It owns SDL's video subsystem while it lives
// (SDL counts users, so several windows may coexist). It never polls events: that belongs
// to the platform loop.
class SdlWindow {
public:
    // Null when there is no usable display or the window cannot be made; `error`, if given,
    // then holds SDL's reason. SDL's "dummy" and "offscreen" drivers give a window only when
    // named in SDL_VIDEODRIVER, never as a silent fallback.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           std::string* error = nullptr);

    // Whether a window could be shown to a person: SDL's video starts, and with a driver
    // that draws somewhere (not "dummy" or "offscreen"). Leaves SDL as it found it.
    static bool DisplayAvailable();

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows the image stretched over the whole window; the image may change size between
    // calls. An empty image shows black. False (and a logged error) when SDL fails.
    bool Present(const Image& image);

    // The drawable size in pixels, which can exceed the window size on high-density screens.
    int Width() const;
    int Height() const;

    void SetTitle(const std::string& title);

private:
    struct State;
    explicit SdlWindow(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace engine
