#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace engine {

// A stretch of text in one size and colour.
struct TextRun {
    std::string text;
    float size = 0.0f; // line height in canvas units
    Color color;
};

struct TextLine {
    std::vector<TextRun> runs;
};

// Splits markup into lines of runs. Understood tags: <size=N%> (of `size`), <size=N>, </size>,
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> and </color>; tags nest. Anything else that
// looks like a tag, a malformed value or a closing tag with nothing open stays as literal text.
std::vector<TextLine> ParseRichText(std::string_view markup, float size, const Color& color);

} // namespace engine
