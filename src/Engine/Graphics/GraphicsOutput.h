#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/SceneRenderer.h"
#include "Engine/Render/Image.h"

namespace engine {

class SdlWindow;

// Shows the rendered scene, in the frame's render stage, at the size of Screen. With a window it
// renders and presents every frame; headless it renders only on frames a screenshot is due.
//
// Screenshots back the command line: `RequestScreenshot(path, n)` writes frame n (frames count
// from 1, as Time::FrameCount gives them during the frame), and `RequestScreenshot(path)` writes
// the last frame: at quit (before the scenes unload) or when the app calls WriteFinalScreenshot
// after running its frames. The last frame is drawn from the state that frame left, its debug
// lines included.
class GraphicsOutput {
public:
    static constexpr std::int64_t LastFrame = -1;

    // The window (may be null) must outlive the output.
    explicit GraphicsOutput(SdlWindow* window = nullptr);
    GraphicsOutput(const GraphicsOutput&) = delete;
    GraphicsOutput& operator=(const GraphicsOutput&) = delete;

    // False, with an error line, for an empty path, a frame below 1 other than LastFrame, or a
    // frame that has already been drawn.
    bool RequestScreenshot(std::filesystem::path path, std::int64_t frame = LastFrame);
    // Writes the last-frame screenshots and reports frame requests that were never reached; each
    // request is handled once. False when some screenshot was not written.
    bool WriteFinalScreenshot();
    bool HasPendingScreenshots() const { return !_requests.empty(); }

    // The picture drawn last (empty before the first render).
    const Image& LastImage() const { return _image; }
    SceneRenderer& sceneRenderer() { return _renderer; }

private:
    struct Request {
        std::filesystem::path path;
        std::int64_t frame;
    };

    void OnRender();
    bool Draw(std::span<const DebugLine> lines);
    bool Write(const Request& request);

    SdlWindow* _window;
    SceneRenderer _renderer;
    Image _image;
    std::vector<Request> _requests;
    Subscription _renderHook;
    Subscription _quitHook;
};

} // namespace engine
