/*
 * Draws filled shapes and thick lines by reducing each one to runs of pixels per row. A shape
 * first gets its range of rows, then each row's centre line is intersected with the outline or
 * disc, and BlendSpan writes the resulting columns. Coverage is decided by pixel centres and
 * clipped to the image on the way. Methods taking a Color first turn away unusable geometry, an
 * empty image or zero alpha; those taking an Rgba8 rely on their caller for that.
 */
#include "Engine/Render/Rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Render/Coverage.h"

namespace engine {

namespace {

using coverage::Closed;
using coverage::HalfOpen;
using coverage::Range;

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool AllFinite(std::span<const Vector2> points) { return std::all_of(points.begin(), points.end(), Finite); }

// The rows whose centre lies in [top, bottom).
Range Rows(float top, float bottom, int height) { return HalfOpen(top, bottom, height); }

// Where the edge p-q crosses the horizontal line y = yc, if the half-open rule counts it.
// The edge is always evaluated from its upper end so that two polygons sharing the edge
// get the very same crossing whichever way they run along it.
bool Crossing(Vector2 p, Vector2 q, float yc, float& x) {
    if (p.y > q.y) std::swap(p, q);
    // Counting the upper end but not the lower makes a vertex between two descending edges count
    // once. Horizontal edges fail the test, which also keeps the division below from dividing by
    // zero.
    if (!(yc >= p.y && yc < q.y)) return false;
    // For the edge (0, 0)-(4, 8) and yc = 2.5, x is 2.5 * 4 / 8 = 1.25.
    x = p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y);
    return true;
}

// Leftmost and rightmost crossings of a row with a convex outline.
Range ConvexRow(std::span<const Vector2> points, float yc, int width) {
    float left = INFINITY;
    float right = -INFINITY;
    // j trails i by one and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        float x;
        if (Crossing(points[j], points[i], yc, x)) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Also catches a row without crossings, where both values are still infinite. Crossings at
    // 1.25 and 4.5 cover pixels 1 to 3; the centre at 4.5 is excluded.
    if (!(left < right)) return {};
    return HalfOpen(left, right, width);
}

// Pixels whose centre is within `radius` of `center` on the row at yc (closed on both sides).
Range DiscRow(Vector2 center, float radius, float yc, int width) {
    const float dy = yc - center.y;
    const float squared = radius * radius - dy * dy;
    // The row misses the disc, and the square root would be NaN. Capsule rows beyond one end's
    // disc come through here.
    if (squared < 0.0f) return {};
    // With radius 2, center.x 5 and a row 1.5 away, dx is about 1.32, covering pixels 4 and 5.
    const float dx = std::sqrt(squared);
    return Closed(center.x - dx, center.x + dx, width);
}

} // namespace

// Does no clipping: x0 and x1 must already lie within the row unless the span is empty. The first
// test also absorbs a default Range, whose ends are INT_MAX and INT_MIN.
void Rasteriser::BlendSpan(int y, int x0, int x1, Rgba8 source) {
    if (x0 >= x1) return;
    Rgba8* row = _image->Row(y).data();
    if (source.a == 255) {
        std::fill(row + x0, row + x1, source);
        return;
    }
    for (int x = x0; x < x1; ++x) BlendOver(row[x], source);
}

void Rasteriser::FillRect(float x, float y, float width, float height, const Color& color) {
    // The negated comparisons reject NaN along with zero and negative sizes. An infinite size
    // passes and is clamped to the image edge.
    if (!std::isfinite(x) || !std::isfinite(y) || !(width > 0.0f) || !(height > 0.0f) || _image->Empty()) return;
    const Rgba8 source = color.ToRgba8();
    if (source.a == 0) return;
    // Rectangles meeting at x = 2.5 do not both paint pixel 2: it belongs to the one starting
    // there.
    const Range columns = HalfOpen(x, x + width, _image->Width());
    const Range rows = Rows(y, y + height, _image->Height());
    for (int row = rows.first; row < rows.last; ++row) BlendSpan(row, columns.first, columns.last, source);
}

// Needs at least one point, all finite, in order around a convex outline, because each row is
// filled as a single span.
void Rasteriser::FillConvex(std::span<const Vector2> points, Rgba8 source) {
    float top = points[0].y;
    float bottom = points[0].y;
    for (const Vector2& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const Range rows = Rows(top, bottom, _image->Height());
    for (int y = rows.first; y < rows.last; ++y) {
        const Range span = ConvexRow(points, static_cast<float>(y) + 0.5f, _image->Width());
        BlendSpan(y, span.first, span.last, source);
    }
}

void Rasteriser::FillConvexPolygon(std::span<const Vector2> points, const Color& color) {
    if (points.size() < 3 || _image->Empty() || !AllFinite(points)) return;
    const Rgba8 source = color.ToRgba8();
    if (source.a == 0) return;
    FillConvex(points, source);
}

void Rasteriser::FillPolygon(std::span<const Vector2> points, const Color& color) {
    if (points.size() < 3 || _image->Empty() || !AllFinite(points)) return;
    const Rgba8 source = color.ToRgba8();
    if (source.a == 0) return;

    float top = points[0].y;
    float bottom = points[0].y;
    for (const Vector2& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int width = _image->Width();
    const Range rows = Rows(top, bottom, _image->Height());
    for (int y = rows.first; y < rows.last; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // Keeps its capacity, so later rows can reuse the storage.
        _crossings.clear();
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            float x;
            if (Crossing(points[j], points[i], yc, x)) _crossings.push_back(x);
        }
        // Sorting lets the crossings pair up as entry and exit, the even-odd rule: crossings at 1,
        // 3, 5 and 8 fill 1 to 3 and 5 to 8, leaving the gap open.
        std::sort(_crossings.begin(), _crossings.end());
        // Half-open spans between sorted crossings never overlap, so nothing blends twice.
        for (std::size_t k = 0; k + 1 < _crossings.size(); k += 2) {
            const Range span = HalfOpen(_crossings[k], _crossings[k + 1], width);
            BlendSpan(y, span.first, span.last, source);
        }
    }
}

void Rasteriser::FillCircle(Vector2 center, float radius, const Color& color) {
    if (!Finite(center) || !std::isfinite(radius) || !(radius > 0.0f) || _image->Empty()) return;
    const Rgba8 source = color.ToRgba8();
    if (source.a == 0) return;
    // Closed like DiscRow, so a row just touching the disc counts: centre (2.5, 2.5) with radius 1
    // gives rows 1 to 3, and row 1 holds pixel 2 alone.
    const Range rows = Closed(center.y - radius, center.y + radius, _image->Height());
    for (int y = rows.first; y < rows.last; ++y) {
        const Range span = DiscRow(center, radius, static_cast<float>(y) + 0.5f, _image->Width());
        BlendSpan(y, span.first, span.last, source);
    }
}

void Rasteriser::FillCapsule(Vector2 a, Vector2 b, float radius, Rgba8 source, std::span<const Vector2> body) {
    // The union of the body and both end discs is convex, so each row is one span.
    const int width = _image->Width();
    const Range rows = Closed(std::min(a.y, b.y) - radius, std::max(a.y, b.y) + radius, _image->Height());
    for (int y = rows.first; y < rows.last; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // Merging before blending touches each pixel once; drawing the three parts separately
        // would darken translucent overlaps.
        Range span = ConvexRow(body, yc, width);
        span.Merge(DiscRow(a, radius, yc, width));
        span.Merge(DiscRow(b, radius, yc, width));
        BlendSpan(y, span.first, span.last, source);
    }
}

void Rasteriser::DrawLine(Vector2 a, Vector2 b, float width, const Color& color, LineCap cap) {
    if (!Finite(a) || !Finite(b) || !std::isfinite(width) || !(width > 0.0f) || _image->Empty()) return;
    const Rgba8 source = color.ToRgba8();
    if (source.a == 0) return;
    const float half = width * 0.5f;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::hypot(dx, dy); // no overflow for far-flung but finite ends

    // The difference of two finite ends can still overflow to infinity, which would give no usable
    // direction.
    if (!std::isfinite(length)) return;
    if (length == 0.0f) {
        // No direction to orient the caps: a square cap becomes an upright square.
        if (cap == LineCap::Round) FillCircle(a, half, color);
        // Any other cap draws nothing for a zero-length line. The return also avoids dividing by
        // that length.
        if (cap == LineCap::Square) FillRect(a.x - half, a.y - half, width, width, color);
        return;
    }

    const float ux = dx / length;
    const float uy = dy / length;
    // The direction turned a quarter and scaled to half the width. From (0, 0) to (3, 4) with
    // width 2, the direction is (0.6, 0.8) and this offset is (-0.8, 0.6).
    const float nx = -uy * half;
    const float ny = ux * half;
    Vector2 start = a;
    Vector2 end = b;
    if (cap == LineCap::Square) {
        start = Vector2{a.x - ux * half, a.y - uy * half};
        end = Vector2{b.x + ux * half, b.y + uy * half};
    }
    // The corners run around the rectangle, so neighbouring entries form its sides rather than its
    // diagonals.
    const std::array<Vector2, 4> body{Vector2{start.x + nx, start.y + ny}, Vector2{end.x + nx, end.y + ny},
                                      Vector2{end.x - nx, end.y - ny}, Vector2{start.x - nx, start.y - ny}};
    if (cap == LineCap::Round) {
        FillCapsule(a, b, half, source, body);
    } else {
        FillConvex(body, source);
    }
}

} // namespace engine
