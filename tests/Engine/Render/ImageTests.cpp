/*
 * Checks how Image lays out its pixels, converts a clear colour and treats sizes it can't accept,
 * and how BlendOver mixes two colours. Results are compared as exact bytes, so rounding is part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Render/Image.h"

namespace engine {
namespace {

TEST(ImageTests, RowsRunTopDownAsPackedRgbaBytes) {
    Image image(3, 2);
    EXPECT_EQ(image.At(2, 1), (Rgba8{0, 0, 0, 0}));
    image.At(0, 0) = Rgba8{1, 2, 3, 4};
    image.At(2, 1) = Rgba8{5, 6, 7, 8};
    ASSERT_EQ(image.Pitch(), 12u);
    const std::uint8_t* bytes = image.Bytes();
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[3], 4);
    // Row 1 starts at byte 12 and x = 2 lies 8 bytes further, so red is byte 20 and alpha byte 23.
    EXPECT_EQ(bytes[12 + 2 * 4 + 0], 5);
    EXPECT_EQ(bytes[12 + 2 * 4 + 3], 8);
    EXPECT_EQ(image.Row(1)[2], (Rgba8{5, 6, 7, 8}));
}

TEST(ImageTests, ClearConvertsAndClampsTheColour) {
    Image image(2, 2);
    image.Clear(Color(1.0f, 0.5f, -3.0f, 7.0f));
    // 0.5 * 255 is 127.5 and must round up to 128.
    for (const Rgba8& p : image.Pixels()) EXPECT_EQ(p, (Rgba8{255, 128, 0, 255}));
}

TEST(ImageTests, BadSizesAreRefusedAndLeaveTheImageAsItWas) {
    Image image(4, 3);
    // A marked pixel shows whether a refused Resize touched the contents as well as the size.
    image.At(1, 1) = Rgba8{9, 9, 9, 9};
    for (auto [w, h] : {std::pair{-1, 3}, {3, -1}, {Image::MaxSide + 1, 1}, {1, Image::MaxSide + 1}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        EXPECT_THROW(image.Resize(w, h), std::invalid_argument);
        EXPECT_THROW(Image(w, h), std::invalid_argument);
    }
    EXPECT_EQ(image.Width(), 4);
    EXPECT_EQ(image.Height(), 3);
    EXPECT_EQ(image.At(1, 1), (Rgba8{9, 9, 9, 9}));

    // A zero side is accepted, unlike a negative one, and leaves no pixels although the height is
    // 5.
    image.Resize(0, 5);
    EXPECT_TRUE(image.Empty());
    EXPECT_TRUE(image.Pixels().empty());
}

// Straight-alpha source-over, checked against hand-worked values.
TEST(ImageTests, BlendOverKnownValues) {
    struct Case {
        Rgba8 destination, source, expected;
    };
    // For both translucent, alpha is 128 + 128 * 127 / 255 = 191.75, so 192; red is 255 * 128 /
    // 191.75, so 170, and blue gets the remaining 85.
    const Case cases[] = {
        {{0, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}},   // opaque source replaces
        {{0, 0, 255, 255}, {255, 0, 0, 0}, {0, 0, 255, 255}},     // transparent source keeps
        {{0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}}, // half over opaque
        {{10, 20, 30, 0}, {255, 0, 0, 128}, {255, 0, 0, 128}},    // anything over nothing is itself
        {{0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},  // both translucent
        {{200, 100, 50, 255}, {0, 0, 0, 1}, {199, 100, 50, 255}}, // faint source still darkens
    };
    for (const Case& c : cases) {
        Rgba8 d = c.destination;
        BlendOver(d, c.source);
        EXPECT_EQ(d, c.expected) << int(d.r) << "," << int(d.g) << "," << int(d.b) << "," << int(d.a);
    }
}

} // namespace
} // namespace engine
