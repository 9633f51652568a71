/*
 * Draws the scene into one reused image and passes it to the window, to PNG files, or to both. The
 * constructor hooks the render stage and the quit event, and screenshot requests wait in a queue
 * in between. The render hook serves requests whose number equals the current frame. The final
 * pass empties the queue, draws the last-frame requests and reports the numbered ones left over.
 */
#include "Engine/Graphics/GraphicsOutput.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Render/PngWriter.h"
#include "Engine/Render/SdlWindow.h"

namespace engine {

GraphicsOutput::GraphicsOutput(SdlWindow* window) : _window(window) {
    // Both callbacks capture this, so the object must stay at one address. The subscriptions are
    // the last members and so are destroyed before the image and queue that the callbacks use.
    _renderHook = MainLoop::Get().AddHook(LoopStage::Render, 0, [this] { OnRender(); });
    _quitHook = MainLoop::Get().quitting.Subscribe([this] { WriteFinalScreenshot(); });
}

bool GraphicsOutput::RequestScreenshot(std::filesystem::path path, std::int64_t frame) {
    if (path.empty()) {
        Log::Error("Screenshot: no file name given");
        return false;
    }
    if (frame != LastFrame && frame < 1) {
        Log::Error("Screenshot {}: frame {} does not exist (frames count from 1)", path.string(), frame);
        return false;
    }
    // The current frame counts as drawn: during frame 5 a request for 5 is refused and one for 6
    // is accepted.
    if (frame != LastFrame && frame <= Time::FrameCount()) {
        Log::Error("Screenshot {}: frame {} has already been drawn (now at frame {})", path.string(), frame,
                   Time::FrameCount());
        return false;
    }
    _requests.push_back({std::move(path), frame});
    return true;
}

bool GraphicsOutput::Draw(std::span<const DebugLine> lines) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (_image.Width() != width || _image.Height() != height) {
        try {
            _image.Resize(width, height);
        } catch (const std::invalid_argument& error) {
            Log::Error("Rendering: the screen size {}x{} cannot be drawn ({})", width, height, error.what());
            return false;
        }
    }
    // Catches a zero-sized screen that got past the resize without an exception.
    if (_image.Empty()) {
        Log::Error("Rendering: the screen size {}x{} is empty", width, height);
        return false;
    }
    _renderer.Render(_image, lines);
    return true;
}

bool GraphicsOutput::Write(const Request& request) {
    std::string error;
    if (!WritePng(request.path, _image, &error)) {
        Log::Error("Screenshot: {}", error);
        return false;
    }
    Log::Info("Screenshot of frame {} written to {}", Time::FrameCount(), request.path.string());
    return true;
}

void GraphicsOutput::OnRender() {
    const std::int64_t frame = Time::FrameCount();
    bool due = false;
    for (const Request& request : _requests) due = due || request.frame == frame;
    if (!_window && !due) return;
    if (!Draw(Debug::Lines())) return;
    if (_window) _window->Present(_image);
    if (!due) return;
    // A due request leaves the queue even if its write fails, so an unwritable path is logged once
    // and not retried.
    std::erase_if(_requests, [&](const Request& request) {
        if (request.frame != frame) return false;
        Write(request);
        return true;
    });
}

bool GraphicsOutput::WriteFinalScreenshot() {
    bool ok = true;
    bool drawn = false;
    bool drawOk = false;
    std::vector<Request> requests;
    // Emptying the queue first means a second call, such as the one at quit after the app has made
    // its own, finds nothing to do and returns true.
    requests.swap(_requests);
    for (const Request& request : requests) {
        if (request.frame != LastFrame) {
            Log::Error("Screenshot {}: frame {} was never reached (the run ended at frame {}); not written",
                       request.path.string(), request.frame, Time::FrameCount());
            ok = false;
            continue;
        }
        // The render stage of the last frame has ended, so its debug lines are the previous ones.
        if (!drawn) {
            // Last-frame requests share one drawing; if it fails, it is not tried again and they
            // all count as not written.
            drawn = true;
            drawOk = Draw(Debug::PreviousFrameLines());
        }
        if (!drawOk) {
            ok = false;
            continue;
        }
        // Write stands first so that an earlier failure cannot short-circuit it.
        ok = Write(request) && ok;
    }
    return ok;
}

} // namespace engine
