/*
 * Shows CPU-side images in a desktop window by copying each one into a streaming texture and
 * stretching that over the drawable area. Open starts SDL's video subsystem, then hands ownership
 * to a State whose destructor releases whatever was set up, so a half-finished Open cleans up
 * simply by returning. Present, the size getters and SetTitle use the window and renderer without
 * checking them, because Open builds the object only once both exist. The texture comes later:
 * Present makes it for the first non-empty image and replaces it when the image size changes.
 */
#include "Engine/Render/SdlWindow.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace engine {

// Create one only after SDL_InitSubSystem has succeeded: the destructor gives back one use of the
// video subsystem unconditionally, even while all the pointers are still null.
struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;

    ~State() {
        // The order matters: SDL_DestroyRenderer also frees the renderer's textures, so destroying
        // the renderer first would leave this pointer dangling.
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// Reads SDL's last error at the moment of the call, so it must directly follow the failing SDL
// function, before State's cleanup can change the message.
bool Fail(std::string* error, std::string_view what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
}

bool IsHeadlessDriver(std::string_view driver) { return driver == "dummy" || driver == "offscreen"; }

// SDL returns null while no video driver is running; the empty view then matches neither headless
// name.
std::string_view CurrentDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

// SDL falls back to a driver that draws nowhere when no display answers; that only counts
// as a window when the caller asked for that driver by name (tests, captures).
bool DriverRequested(std::string_view driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!hint) return false;
    std::string wanted(hint);
    std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A substring test, because the hint may be a comma-separated list: "x11,Dummy" is lowered to
    // "x11,dummy" and so counts as asking for "dummy".
    return wanted.find(driver) != std::string::npos;
}

} // namespace

SdlWindow::SdlWindow(std::unique_ptr<State> state) : _state(std::move(state)) {}

// Defined here rather than in the header because unique_ptr can delete a State only where the type
// is complete.
SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string* error) {
    // Checked before SDL is touched, so this path has nothing to undo. Both limits are inclusive:
    // 1 and MaxSide pass.
    if (width <= 0 || height <= 0 || width > Image::MaxSide || height > Image::MaxSide) {
        if (error) {
            *error = "window size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range 1.." +
                     std::to_string(Image::MaxSide);
        }
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(error, "cannot start SDL video");
        return nullptr;
    }
    // From here the state's destructor undoes whatever was set up, on every failure path.
    auto state = std::make_unique<State>();
    // SDL picks its driver during initialisation, so this test has to come after it.
    if (IsHeadlessDriver(CurrentDriver()) && !DriverRequested(CurrentDriver())) {
        if (error) {
            *error =
                "no display available (SDL could only start its '" + std::string(CurrentDriver()) + "' video driver)";
        }
        return nullptr;
    }
    state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state->window) {
        Fail(error, "cannot create the window");
        return nullptr;
    }
    state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_PRESENTVSYNC);
    // The software fallback does not request vsync, so callers cannot count on Present to pace
    // their frames.
    if (!state->renderer) state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    if (!state->renderer) {
        Fail(error, "cannot create a renderer for the window");
        return nullptr;
    }
    // The constructor is private, which rules out make_unique here.
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(state)));
}

bool SdlWindow::DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Both queries need the subsystem running, so the answer is stored before it is released.
    const bool shows = !IsHeadlessDriver(CurrentDriver()) && SDL_GetNumVideoDisplays() > 0;
    // Drops only the use taken above; a window that is already open holds its own and keeps video
    // running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shows;
}

bool SdlWindow::Present(const Image& image) {
    State& s = *_state;
    // With an empty image this clear is the whole frame. Otherwise the image is drawn over it.
    if (SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255) != 0 || SDL_RenderClear(s.renderer) != 0) {
        Log::Error("cannot clear the window: {}", SDL_GetError());
        return false;
    }
    if (!image.Empty()) {
        if (!s.texture || s.textureWidth != image.Width() || s.textureHeight != image.Height()) {
            if (s.texture) SDL_DestroyTexture(s.texture);
            // Keeps the recorded size in step with having no texture if creation fails; the null
            // pointer makes the next call try again.
            s.textureWidth = s.textureHeight = 0;
            // RGBA32 names the byte order r, g, b, a whatever the machine's endianness: Rgba8's layout.
            s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          image.Width(), image.Height());
            if (!s.texture) {
                Log::Error("cannot create a {}x{} frame texture: {}", image.Width(), image.Height(), SDL_GetError());
                return false;
            }
            s.textureWidth = image.Width();
            s.textureHeight = image.Height();
        }
        // The two null rectangles mean the whole texture and the whole target, so a 320x180 image
        // on a 1280x720 drawable is scaled by 4 both ways, and a different aspect ratio is
        // stretched to fit.
        if (SDL_UpdateTexture(s.texture, nullptr, image.Bytes(), static_cast<int>(image.Pitch())) != 0 ||
            SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr) != 0) {
            Log::Error("cannot show the frame: {}", SDL_GetError());
            return false;
        }
    }
    SDL_RenderPresent(s.renderer);
    return true;
}

int SdlWindow::Width() const {
    // Starting from 0 gives a defined result if SDL cannot report the size.
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_state->renderer, &w, &h);
    return w;
}

int SdlWindow::Height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_state->renderer, &w, &h);
    return h;
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(_state->window, title.c_str()); }

} // namespace engine
