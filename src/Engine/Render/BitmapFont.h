#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Image.h"

namespace engine {

// The built-in monospaced font: printable ASCII in 5x9 cells (7 rows above the baseline,
// 2 for descenders). Anything else, including every non-ASCII UTF-8 character, shows as a
// hollow box; '\n' starts a new line and '\r' is ignored.
class BitmapFont {
public:
    static constexpr int GlyphWidth = 5;
    static constexpr int GlyphHeight = 9;
    static constexpr int Advance = 6;     // one blank column between glyphs
    static constexpr int LineHeight = 10; // one blank row between lines

    // One byte per row, top first; bit 4 is the leftmost column.
    using Glyph = std::array<std::uint8_t, GlyphHeight>;

    static const Glyph& GlyphFor(char32_t codePoint);
};

// Size in pixels of the cells the text covers, without the blank column after the last
// glyph or the blank row under the last line. Empty text (or scale <= 0) measures (0, 0).
Vector2 MeasureText(std::string_view text, float scale = 1.0f);

// Draws UTF-8 text with its top-left corner at `position`; each font pixel becomes a
// scale x scale square. Clipped to the image, blended like every other shape.
void DrawText(Image& image, Vector2 position, std::string_view text, const Color& color, float scale = 1.0f);

} // namespace engine
