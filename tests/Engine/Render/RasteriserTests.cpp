#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Engine/Render/Rasteriser.h"
#include "ImageProbe.h"

namespace engine {
namespace {

using test::Bounds;
using test::CountPainted;
using test::PaintedBounds;
using test::PaintedColours;

constexpr Rgba8 Black{0, 0, 0, 255};
const Color White(1, 1, 1, 1);
const Color HalfWhite(1, 1, 1, 0.5f);

class RasteriserTests : public testing::Test {
protected:
    RasteriserTests() : _image(32, 24), _raster(_image) { _image.Clear(Black); }

    int Painted() const { return CountPainted(_image, Black); }
    Bounds PaintedBox() const { return PaintedBounds(_image, Black); }
    bool IsPainted(int x, int y) const { return !(_image.At(x, y) == Black); }
    // Exactly one blended colour means no pixel was drawn twice by the same shape.
    std::size_t Colours() const { return PaintedColours(_image, Black).size(); }

    Image _image;
    Rasteriser _raster;
};

// A pixel is drawn when its centre (x + 0.5) lies in [left, right).
TEST_F(RasteriserTests, RectCoversPixelsByCentre) {
    struct Case {
        float x, y, w, h;
        Bounds box;
    };
    const Case cases[] = {
        {2, 3, 4, 2, {2, 3, 5, 4}},
        {2.5f, 3.5f, 1, 1, {2, 3, 2, 3}}, // left/top edge through the centre: inside
        {2.6f, 3.6f, 1, 1, {3, 4, 3, 4}},
        {2.0f, 3.0f, 0.5f, 0.5f, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}}, // right/bottom edge through the centre: outside
        {2.0f, 3.0f, 0.51f, 0.51f, {2, 3, 2, 3}},
        {-5, -5, 8, 7, {0, 0, 2, 1}},         // clipped at the top left
        {30, 20, 100, 100, {30, 20, 31, 23}}, // clipped at the bottom right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        _image.Clear(Black);
        _raster.FillRect(c.x, c.y, c.w, c.h, White);
        EXPECT_EQ(PaintedBox(), c.box);
        if (c.box.left != INT_MAX) {
            EXPECT_EQ(Painted(), (c.box.right - c.box.left + 1) * (c.box.bottom - c.box.top + 1));
        }
    }
}

TEST_F(RasteriserTests, DegenerateOrNonFiniteShapesDrawNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    _raster.FillRect(1, 1, -4, 4, White);
    _raster.FillRect(1, 1, 4, 0, White);
    _raster.FillRect(nan, 1, 4, 4, White);
    _raster.FillRect(1, 1, nan, 4, White);
    _raster.FillRect(40, 30, 4, 4, White); // wholly outside
    _raster.FillRect(1, 1, 4, 4, Color(1, 1, 1, 0));
    const std::vector<Vector2> withNan{{1, 1}, {nan, 9}, {9, 9}};
    _raster.FillConvexPolygon(withNan, White);
    _raster.FillPolygon(withNan, White);
    const std::vector<Vector2> line{{1, 1}, {9, 9}, {5, 5}};
    _raster.FillConvexPolygon(line, White);
    _raster.FillPolygon(std::span(line).first(2), White);
    _raster.FillCircle({inf, 4}, 3, White);
    _raster.FillCircle({4, 4}, 0, White);
    _raster.FillCircle({4, 4}, nan, White);
    _raster.DrawLine({1, 1}, {9, 9}, 0, White);
    _raster.DrawLine({1, 1}, {9, nan}, 2, White);
    _raster.DrawLine({4, 4}, {4, 4}, 3, White, LineCap::Butt);
    EXPECT_EQ(Painted(), 0);
}

// Huge but finite coordinates must clip, not overflow into stray pixels or a crash.
TEST_F(RasteriserTests, HugeCoordinatesClipToTheImage) {
    const float big = 3e38f;
    const std::vector<Vector2> huge{{-big, -big}, {big, -big}, {big, big}, {-big, big}};
    _raster.FillConvexPolygon(huge, White);
    EXPECT_EQ(Painted(), 32 * 24);
    _image.Clear(Black);
    _raster.FillCircle({16, 12}, 1e30f, White);
    EXPECT_EQ(Painted(), 32 * 24);
    _image.Clear(Black);
    _raster.DrawLine({-1e30f, 12}, {1e30f, 12}, 2, White, LineCap::Round); // rows 11 and 12
    _raster.FillRect(-1e30f, 20, 2e30f, 2, White);                         // rows 20 and 21
    EXPECT_EQ(Painted(), 32 * 4);
    EXPECT_TRUE(IsPainted(0, 11) && IsPainted(31, 12) && IsPainted(0, 20) && IsPainted(31, 21));
}

TEST_F(RasteriserTests, ConvexPolygonIgnoresWindingAndMatchesArea) {
    const std::vector<Vector2> triangle{{2, 2}, {22, 2}, {2, 22}};
    _raster.FillConvexPolygon(triangle, White);
    const int clockwise = Painted();
    EXPECT_NEAR(clockwise, 200, 12);
    EXPECT_TRUE(IsPainted(3, 3));
    EXPECT_FALSE(IsPainted(20, 20));

    const Image first = _image;
    _image.Clear(Black);
    const std::vector<Vector2> reversed{{2, 22}, {22, 2}, {2, 2}};
    _raster.FillConvexPolygon(reversed, White);
    EXPECT_TRUE(std::equal(first.Pixels().begin(), first.Pixels().end(), _image.Pixels().begin()));
}

// Shapes sharing an edge (a square cut on its diagonal, a strip cut at a fractional x)
// cover each pixel exactly once: translucent halves give one uniform colour.
TEST_F(RasteriserTests, SharedEdgesAreDrawnOnce) {
    const std::vector<Vector2> upper{{3.3f, 2.7f}, {19.1f, 2.7f}, {19.1f, 18.9f}};
    const std::vector<Vector2> lower{{19.1f, 18.9f}, {3.3f, 18.9f}, {3.3f, 2.7f}};
    _raster.FillConvexPolygon(upper, HalfWhite);
    _raster.FillPolygon(lower, HalfWhite);
    EXPECT_EQ(Colours(), 1u);
    EXPECT_EQ(Painted(), 16 * 16);

    _image.Clear(Black);
    _raster.FillRect(1, 1, 6.5f, 3, HalfWhite);
    _raster.FillRect(7.5f, 1, 5.5f, 3, HalfWhite);
    EXPECT_EQ(Colours(), 1u);
    EXPECT_EQ(Painted(), 12 * 3);
}

TEST_F(RasteriserTests, ConcavePolygonLeavesItsNotchEmpty) {
    // A U shape: two 4-wide arms joined by a 4-high base, open at the top middle.
    const std::vector<Vector2> u{{2, 2}, {6, 2}, {6, 10}, {14, 10}, {14, 2}, {18, 2}, {18, 14}, {2, 14}};
    _raster.FillPolygon(u, HalfWhite);
    EXPECT_EQ(Painted(), 16 * 12 - 8 * 8);
    EXPECT_EQ(Colours(), 1u);
    EXPECT_FALSE(IsPainted(10, 5));
    EXPECT_TRUE(IsPainted(3, 3));
    EXPECT_TRUE(IsPainted(16, 3));
    EXPECT_TRUE(IsPainted(10, 12));
}

TEST_F(RasteriserTests, SelfCrossingPolygonFillsByEvenOdd) {
    // A pentagram: the points are filled, the central pentagon is crossed twice and stays empty.
    std::vector<Vector2> star;
    for (int i = 0; i < 5; ++i) {
        const float angle = static_cast<float>(i * 2) * 2.0f * std::numbers::pi_v<float> / 5.0f;
        star.push_back({12.0f + 11.0f * std::sin(angle), 12.0f - 11.0f * std::cos(angle)});
    }
    _raster.FillPolygon(star, White);
    EXPECT_FALSE(IsPainted(12, 12));
    EXPECT_TRUE(IsPainted(12, 3)); // inside the top point
}

TEST_F(RasteriserTests, CircleIsSymmetricAndMatchesArea) {
    _raster.FillCircle({16, 12}, 8, White);
    EXPECT_NEAR(Painted(), std::numbers::pi * 64, 12);
    EXPECT_EQ(PaintedBox(), (Bounds{8, 4, 23, 19}));
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(IsPainted(x, y), IsPainted(31 - x, y)) << x << "," << y;
            ASSERT_EQ(IsPainted(x, y), IsPainted(x, 23 - y)) << x << "," << y;
        }
    }
    _image.Clear(Black);
    _raster.FillCircle({16.5f, 12.5f}, 0.5f, White); // only the centre pixel
    EXPECT_EQ(Painted(), 1);
    EXPECT_TRUE(IsPainted(16, 12));
}

TEST_F(RasteriserTests, CircleClipsAtEveryEdge) {
    for (Vector2 c : {Vector2{0, 0}, Vector2{32, 0}, Vector2{0, 24}, Vector2{32, 24}}) {
        _image.Clear(Black);
        _raster.FillCircle(c, 6, White);
        EXPECT_NEAR(Painted(), std::numbers::pi * 36 / 4, 4) << c.x << "," << c.y;
    }
}

TEST_F(RasteriserTests, LineCapsSetTheLength) {
    struct Case {
        LineCap cap;
        Bounds box;
        int count;
    };
    // From (4, 10) to (20, 10), 4 wide: the body covers x 4..19, y 8..11.
    const Case cases[] = {
        {LineCap::Butt, {4, 8, 19, 11}, 16 * 4},
        {LineCap::Square, {2, 8, 21, 11}, 20 * 4},
        {LineCap::Round, {2, 8, 21, 11}, 16 * 4 + 12}, // each half disc of radius 2 adds 6 pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cap));
        _image.Clear(Black);
        _raster.DrawLine({4, 10}, {20, 10}, 4, HalfWhite, c.cap);
        EXPECT_EQ(PaintedBox(), c.box);
        EXPECT_EQ(Painted(), c.count);
        EXPECT_EQ(Colours(), 1u); // caps and body blend as one shape
    }
}

// Off the axes a pixel is drawn exactly when its centre lies inside the oriented body
// (a hair of slack on the boundary, where float rounding may go either way).
TEST_F(RasteriserTests, SlantedLineCoversTheCentresInsideItsBody) {
    const Vector2 a{3.2f, 4.1f};
    const Vector2 b{27.7f, 16.3f};
    const float width = 3.4f;
    _raster.DrawLine(a, b, width, HalfWhite, LineCap::Butt);
    EXPECT_EQ(Colours(), 1u);

    const float length = std::hypot(b.x - a.x, b.y - a.y);
    const float ux = (b.x - a.x) / length;
    const float uy = (b.y - a.y) / length;
    int inside = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float px = static_cast<float>(x) + 0.5f - a.x;
            const float py = static_cast<float>(y) + 0.5f - a.y;
            const float along = px * ux + py * uy;
            const float across = std::abs(px * -uy + py * ux);
            const float slack = 1e-3f;
            const bool surelyIn = along > slack && along < length - slack && across < width / 2 - slack;
            const bool surelyOut = along < -slack || along > length + slack || across > width / 2 + slack;
            if (surelyIn) {
                EXPECT_TRUE(IsPainted(x, y)) << x << "," << y;
            }
            if (surelyOut) {
                EXPECT_FALSE(IsPainted(x, y)) << x << "," << y;
            }
            inside += surelyIn;
        }
    }
    EXPECT_GT(inside, 50);
}

TEST_F(RasteriserTests, RoundCapsLongerThanTheBodyBlendOnce) {
    _raster.DrawLine({10, 10}, {11, 12}, 6, HalfWhite, LineCap::Round);
    EXPECT_EQ(Colours(), 1u);
    EXPECT_TRUE(IsPainted(7, 8));   // only the cap at (10, 10) reaches here
    EXPECT_TRUE(IsPainted(12, 14)); // and only the one at (11, 12) here
    EXPECT_FALSE(IsPainted(15, 15));
}

TEST_F(RasteriserTests, ZeroLengthLineDrawsItsCapOnly) {
    _raster.DrawLine({10, 10}, {10, 10}, 4, White, LineCap::Round);
    EXPECT_EQ(PaintedBox(), (Bounds{8, 8, 11, 11}));
    EXPECT_EQ(Painted(), 12);
    _image.Clear(Black);
    _raster.DrawLine({10, 10}, {10, 10}, 4, White, LineCap::Square);
    EXPECT_EQ(Painted(), 16);
}

TEST_F(RasteriserTests, TranslucentFillsBlendWithWhatIsThere) {
    _raster.FillRect(0, 0, 10, 10, Color(0, 0, 1, 1));
    _raster.FillCircle({5, 5}, 3, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(_image.At(5, 5), (Rgba8{128, 0, 127, 255}));
    EXPECT_EQ(_image.At(0, 0), (Rgba8{0, 0, 255, 255}));
}

} // namespace
} // namespace engine
