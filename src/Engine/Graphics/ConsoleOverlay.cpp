/*
 * Paints the console panel and the frame-rate counter straight into the frame's pixels, reading
 * their content from DebugConsole on each call. Both put a translucent backing down first and then
 * the text, with y growing downwards from the top edge.
 */
#include "Engine/Graphics/ConsoleOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Render/BitmapFont.h"
#include "Engine/Render/Rasteriser.h"
#include "Engine/Sdk/DebugConsole.h"

namespace engine {
namespace {

constexpr float Padding = 4.0f;
const Color Backing{0.0f, 0.0f, 0.0f, 0.7f};

Color LineColor(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return Color{1.0f, 0.85f, 0.3f};
        case LogLevel::Error:
        case LogLevel::Exception:
            return Color{1.0f, 0.45f, 0.45f};
        case LogLevel::Debug:
            return Color{0.7f, 0.7f, 0.7f};
        case LogLevel::Info:
            break;
    }
    // Info lands here, as does a value outside the listed levels.
    return Color::white;
}

// The text's first line, cut to the characters that fit the width.
std::string Fit(std::string_view text, float width) {
    // Without a line break find gives npos, and substr then keeps the whole text.
    text = text.substr(0, text.find('\n'));
    // A negative width is raised to 0 first, since converting a negative float to an unsigned type
    // is undefined. Partial characters are dropped: an advance of 8 fits 12 characters into 100
    // pixels.
    const auto fits = static_cast<std::size_t>(std::max(0.0f, width / BitmapFont::Advance));
    return std::string(text.substr(0, fits));
}

void DrawFpsCounter(Image& target, Rasteriser& raster) {
    const std::string text = fmt::format("FPS: {}", DebugConsole::FramesPerSecond());
    const Vector2 size = MeasureText(text);
    // Right-aligned with padding on both sides: text 60 wide on a 640-pixel target gives x = 572,
    // so the backing ends exactly at the edge.
    const float x = static_cast<float>(target.Width()) - size.x - 2 * Padding;
    raster.FillRect(x, 0, size.x + 2 * Padding, size.y + 2 * Padding, Backing);
    DrawText(target, {x + Padding, Padding}, text, Color::green);
}

void DrawConsole(Image& target, Rasteriser& raster) {
    const float width = static_cast<float>(target.Width());
    // Rounded down to a whole pixel: a height of 601 gives a panel of 300.
    const float height = std::floor(static_cast<float>(target.Height()) / 2.0f);
    raster.FillRect(0, 0, width, height, Backing);
    const float textWidth = width - 2 * Padding;
    const float inputY = height - Padding - BitmapFont::GlyphHeight;
    DrawText(target, {Padding, inputY}, Fit("> " + DebugConsole::InputLine() + "_", textWidth), Color::white);

    // Newest lines at the bottom, just above the input line.
    const std::vector<ConsoleLine> lines = DebugConsole::Lines();
    float y = inputY - BitmapFont::LineHeight - Padding;
    // Walks from the newest line upwards and stops at the top padding, so older lines that don't
    // fit are left out.
    for (auto line = lines.rbegin(); line != lines.rend() && y >= Padding; ++line, y -= BitmapFont::LineHeight)
        DrawText(target, {Padding, y}, Fit(line->text, textWidth), LineColor(line->level));
}

} // namespace

void DrawConsoleOverlay(Image& target) {
    // Returns before the rasteriser is set up, as there are no pixels to draw on.
    if (target.Empty()) return;
    Rasteriser raster(target);
    if (DebugConsole::IsOpen()) DrawConsole(target, raster);
    // Over the panel, so the counter stays readable while the console is open.
    if (DebugConsole::FpsCounterEnabled()) DrawFpsCounter(target, raster);
}

} // namespace engine
