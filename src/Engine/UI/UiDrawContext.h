#pragma once

#include <array>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Rasteriser.h"

namespace engine {

// Where the interface is being drawn: screen pixels (origin bottom-left) mapped onto the target
// image (origin top-left), stretched when the image is not the screen's size.
class UiDrawContext {
public:
    // Maps the current screen size onto the whole of `target`.
    explicit UiDrawContext(Image& target);

    Image& image() const { return *_image; }
    Rasteriser& rasteriser() { return _rasteriser; }

    Vector2 ToImage(Vector2 screen) const;
    // Image pixels per screen pixel across.
    float PixelScale() const { return _scaleX; }

    // A convex quadrilateral given in screen space.
    void FillQuad(const std::array<Vector2, 4>& screenCorners, const Color& color);

private:
    Image* _image;
    Rasteriser _rasteriser;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

} // namespace engine
