#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay };
BOOST_DESCRIBE_ENUM(CanvasRenderMode, ScreenSpaceOverlay)

// ConstantPixelSize scales by scaleFactor; ScaleWithScreenSize by the screen against
// referenceResolution, blending width (0) and height (1) by matchWidthOrHeight on a log scale.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
BOOST_DESCRIBE_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize)

// The root of an interface tree: a screen-space overlay, so world positions below it are screen
// pixels. Canvases draw by sortingOrder (higher on top; equal orders in creation order), and the
// elements of one canvas in hierarchy order, later siblings on top. A canvas inside another
// canvas's tree draws as part of it.
class Canvas final : public ComponentOf<Canvas> {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;
    // Screen pixels per canvas unit. Unusable settings (not a positive finite scale or
    // resolution) are reported once per canvas and scale by 1.
    float ScaleFactor() const;
    // The screen in canvas units, centred on the canvas's position.
    Rect rect() const;

    // Places a root canvas over the screen (it is placed when enabled, too).
    void PlaceOverScreen();
    // Places the canvas and settles the layout of its active tree.
    void Layout();

    // Live root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();

    void OnEnable() override;
    void OnDisable() override;
    std::string_view TypeName() const override { return "Canvas"; }

    BOOST_DESCRIBE_CLASS(Canvas, (),
                         (renderMode, sortingOrder, scaleMode, scaleFactor, referenceResolution, matchWidthOrHeight),
                         (), ())

private:
    mutable bool _reportedScale = false;
};

} // namespace engine
