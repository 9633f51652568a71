#include <gtest/gtest.h>

#include <set>

#include "Engine/Render/BitmapFont.h"
#include "ImageProbe.h"

namespace engine {
namespace {

using test::Bounds;
using test::PaintedBounds;

constexpr Rgba8 Black{0, 0, 0, 255};

TEST(BitmapFontTests, MeasureCountsCharactersAndLines) {
    struct Case {
        const char* text;
        float scale;
        Vector2 size;
    };
    const Case cases[] = {
        {"", 1, {0, 0}},
        {"A", 1, {5, 9}},
        {"AB", 1, {11, 9}},
        {"AB", 2, {22, 18}},
        {"abc\nd", 1, {17, 19}}, // widest line sets the width
        {"a\r\nb", 1, {5, 19}},  // '\r' takes no room
        {"\n", 1, {0, 19}},
        {"caf\xC3\xA9", 1, {23, 9}}, // a two-byte character is one cell
        {"\xE2\x82\xAC!", 1.5f, {16.5f, 13.5f}},
        {"AB", 0, {0, 0}},
        {"AB", -1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" x" << c.scale);
        const Vector2 size = MeasureText(c.text, c.scale);
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
}

// "gH" has ink in its first and last columns, top row (H) and lowest descender row (g),
// so what is drawn must fill the measured box exactly, at any scale and offset.
TEST(BitmapFontTests, DrawnInkFillsTheMeasuredBox) {
    struct Case {
        Vector2 position;
        float scale;
    };
    const Case cases[] = {{{3, 4}, 1}, {{3, 4}, 3}, {{2.5f, 7.5f}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y << " x" << c.scale);
        Image image(64, 48);
        image.Clear(Black);
        DrawText(image, c.position, "gH", Color(1, 1, 1, 1), c.scale);
        const Vector2 size = MeasureText("gH", c.scale);
        const Bounds expected{static_cast<int>(std::ceil(c.position.x - 0.5f)),
                              static_cast<int>(std::ceil(c.position.y - 0.5f)),
                              static_cast<int>(std::ceil(c.position.x + size.x - 0.5f)) - 1,
                              static_cast<int>(std::ceil(c.position.y + size.y - 0.5f)) - 1};
        EXPECT_EQ(PaintedBounds(image, Black), expected);
    }
}

TEST(BitmapFontTests, GlyphsAreDistinctAndUnknownCharactersShowABox) {
    EXPECT_EQ(BitmapFont::GlyphFor(U' '), BitmapFont::Glyph{});
    std::set<BitmapFont::Glyph> seen;
    for (char32_t c = U'!'; c <= U'~'; ++c) {
        const BitmapFont::Glyph& glyph = BitmapFont::GlyphFor(c);
        EXPECT_NE(glyph, BitmapFont::Glyph{}) << static_cast<char>(c);
        EXPECT_TRUE(seen.insert(glyph).second) << static_cast<char>(c) << " looks like another glyph";
        for (std::uint8_t row : glyph) EXPECT_LT(row, 1u << BitmapFont::GlyphWidth);
    }
    const BitmapFont::Glyph& box = BitmapFont::GlyphFor(U'\t');
    EXPECT_EQ(seen.count(box), 0u);
    EXPECT_EQ(BitmapFont::GlyphFor(0x7F), box);
    EXPECT_EQ(BitmapFont::GlyphFor(0x20AC), box);
}

// Malformed UTF-8 and text running off the image are drawn as far as they fit.
TEST(BitmapFontTests, OddTextAndClippingDrawSafely) {
    Image image(20, 12);
    image.Clear(Black);
    DrawText(image, {-7, -3}, "\xFF\x80\xC3 W\nxyz", Color(1, 0, 0, 1), 2);
    DrawText(image, {15, 8}, "long text past the edge", Color(0, 1, 0, 1), 1.3f);
    EXPECT_GT(test::CountPainted(image, Black), 0);

    // A translucent colour at a fractional scale blends each pixel once: one colour only.
    image.Clear(Black);
    DrawText(image, {0.3f, 0.2f}, "#M", Color(1, 1, 1, 0.5f), 1.7f);
    EXPECT_EQ(test::PaintedColours(image, Black).size(), 1u);
}

} // namespace
} // namespace engine
