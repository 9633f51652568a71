/*
 * Draws rich text into an image with a bitmap font, aligned within the element's rectangle. Draw()
 * first parses the markup and measures each line, because alignment needs the line widths and the
 * total height before anything is placed. A second pass walks the same runs and draws them on one
 * baseline per line. Both passes must advance by the same widths and gaps or the alignment would
 * be off.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Render/BitmapFont.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/UiDrawContext.h"

namespace engine {
namespace {

constexpr float kAscentRows = 7.0f; // glyph rows above the baseline
constexpr float kGap = static_cast<float>(BitmapFont::Advance - BitmapFont::GlyphWidth);
constexpr float kLineGap = static_cast<float>(BitmapFont::LineHeight - BitmapFont::GlyphHeight);

struct LineLayout {
    float width = 0.0f;
    float height = 0.0f;
    float maxScale = 0.0f;
};

// Column and Row rely on the anchor values running row by row, three to a row: 5 gives column 2
// and row 1.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

} // namespace

void Text::Draw(UiDrawContext& context, float alpha) const {
    const RectTransform* rectTransform = this->rectTransform();
    if (!rectTransform || text.empty() || fontSize <= 0) return;

    // The rectangle's bounds in image pixels (y down); text is never rotated.
    const auto corners = rectTransform->WorldCorners();
    Vector2 topLeft = context.ToImage(corners[0]);
    Vector2 bottomRight = topLeft;
    for (const Vector2& corner : corners) {
        const Vector2 p = context.ToImage(corner);
        topLeft = Vector2::Min(topLeft, p);
        bottomRight = Vector2::Max(bottomRight, p);
    }
    // Font pixels per canvas unit of line height.
    const float unit =
        context.PixelScale() * std::fabs(transform()->lossyScale().x) / static_cast<float>(BitmapFont::LineHeight);
    if (!(unit > 0.0f) || !std::isfinite(unit)) return;

    const std::vector<TextLine> lines = ParseRichText(text, static_cast<float>(fontSize), color);
    std::vector<LineLayout> layouts(lines.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineLayout& layout = layouts[i];
        float lastGap = 0.0f;
        for (const TextRun& run : lines[i].runs) {
            const float scale = run.size * unit;
            layout.maxScale = std::max(layout.maxScale, scale);
            const float width = MeasureText(run.text, scale).x;
            if (width > 0.0f) {
                // Each run with a width carries a trailing gap, and the last one is taken off
                // below: widths 10 and 20 with a gap of 1 give 11 + 21 - 1 = 31.
                layout.width += width + kGap * scale;
                lastGap = kGap * scale;
            }
        }
        layout.width -= lastGap;
        // A line without runs takes the height of the default font size, so blank lines keep their
        // room.
        if (layout.maxScale == 0.0f) layout.maxScale = static_cast<float>(fontSize) * unit;
        layout.height = layout.maxScale * static_cast<float>(BitmapFont::LineHeight);
        total += layout.height;
    }
    // There is at least one layout, since the parser starts with a line. The gap under the last
    // line is left out so that it does not shift the alignment.
    total -= layouts.back().maxScale * kLineGap;

    const float boxWidth = bottomRight.x - topLeft.x;
    const float boxHeight = bottomRight.y - topLeft.y;
    float y = topLeft.y;
    // With a box height of 100 and a total of 40, centred text starts 30 down; taller text gets a
    // negative shift and overflows both sides evenly.
    if (Row(alignment) == 1) y += (boxHeight - total) * 0.5f;
    else if (Row(alignment) == 2) y += boxHeight - total;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineLayout& layout = layouts[i];
        float x = topLeft.x;
        if (Column(alignment) == 1) x += (boxWidth - layout.width) * 0.5f;
        else if (Column(alignment) == 2) x += boxWidth - layout.width;
        // The largest run sets the baseline: at scale 2 it lies 14 below y, so a run at scale 1
        // beside it starts 7 lower.
        const float baseline = y + layout.maxScale * kAscentRows;
        for (const TextRun& run : lines[i].runs) {
            const float scale = run.size * unit;
            Color drawn = run.color;
            drawn.a *= alpha;
            DrawText(context.image(), Vector2(x, baseline - scale * kAscentRows), run.text, drawn, scale);
            const float width = MeasureText(run.text, scale).x;
            if (width > 0.0f) x += width + kGap * scale;
        }
        y += layout.height;
    }
}

} // namespace engine
