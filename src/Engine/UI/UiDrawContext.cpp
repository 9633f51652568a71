/*
 * Turns screen-space shapes into image-space ones for the rasteriser. The scales are computed
 * once, in the constructor, so a context fits one target at one screen size.
 */
#include "Engine/UI/UiDrawContext.h"

#include "Engine/Loop/Application.h"

namespace engine {

UiDrawContext::UiDrawContext(Image& target) : _image(&target), _rasteriser(target) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    // A 960-pixel-wide image for a 1920-pixel-wide screen gives 0.5. A screen without a size gives
    // 1 instead of a division by zero.
    _scaleX = width > 0 ? static_cast<float>(target.Width()) / static_cast<float>(width) : 1.0f;
    _scaleY = height > 0 ? static_cast<float>(target.Height()) / static_cast<float>(height) : 1.0f;
}

Vector2 UiDrawContext::ToImage(Vector2 screen) const {
    // Flips y: with an image height of 540 and a scale of 0.5, screen y 0 maps to 540 and y 1080
    // to 0.
    return {screen.x * _scaleX, static_cast<float>(_image->Height()) - screen.y * _scaleY};
}

void UiDrawContext::FillQuad(const std::array<Vector2, 4>& screenCorners, const Color& color) {
    std::array<Vector2, 4> points;
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = ToImage(screenCorners[i]);
    _rasteriser.FillConvexPolygon(points, color);
}

} // namespace engine
