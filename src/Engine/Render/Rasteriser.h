#pragma once

#include <span>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Image.h"

namespace engine {

enum class LineCap {
    Butt,   // ends exactly at the end points
    Square, // extends half the width past each end point
    Round,  // a half disc around each end point
};

// Draws filled shapes into an image with source-over blending.
//
// Coordinates are pixels with y down; pixel (x, y) covers [x, x+1) x [y, y+1). A pixel is
// drawn when its centre lies inside the shape, with left and top edges inside and right
// and bottom edges outside, so shapes sharing an edge never both draw a pixel along it.
// Everything is clipped to the image, and a shape with a non-finite coordinate draws nothing.
class Rasteriser {
public:
    explicit Rasteriser(Image& target) : _image(&target) {}

    Image& Target() const { return *_image; }

    // The rectangle [x, x + width) x [y, y + height); nothing for a negative width or height.
    void FillRect(float x, float y, float width, float height, const Color& color);

    // Points in either winding order. A polygon that is not convex is filled as if each row
    // ran from its leftmost to its rightmost edge; use FillPolygon for those.
    void FillConvexPolygon(std::span<const Vector2> points, const Color& color);

    // Any simple polygon, concave included, by the even-odd rule.
    void FillPolygon(std::span<const Vector2> points, const Color& color);

    // Pixels whose centre is within `radius` of `center` (the rim included).
    void FillCircle(Vector2 center, float radius, const Color& color);

    // A segment `width` pixels thick, drawn as one shape so a translucent line blends once
    // even where its caps overlap its body. A zero-length line draws its caps only.
    void DrawLine(Vector2 a, Vector2 b, float width, const Color& color, LineCap cap = LineCap::Butt);

private:
    void BlendSpan(int y, int x0, int x1, Rgba8 source);
    void FillConvex(std::span<const Vector2> points, Rgba8 source);
    void FillCapsule(Vector2 a, Vector2 b, float radius, Rgba8 source, std::span<const Vector2> body);

    Image* _image;
    std::vector<float> _crossings; // kept between calls so concave fills do not allocate each time
};

} // namespace engine
