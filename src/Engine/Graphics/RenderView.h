#pragma once

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Rasteriser.h"

namespace engine {

class Camera;

// One frame's mapping from the world to the pixels of a target image, as one camera sees it.
// The camera's viewport is stretched over the whole image, whatever its size.
class RenderView {
public:
    RenderView(const Camera& camera, Image& target);

    const Camera& camera() const { return *_camera; }
    Image& target() const { return _raster.Target(); }
    Rasteriser& raster() { return _raster; }

    // Image pixel (y down) of a world point. False when the camera cannot project it (at or
    // behind a perspective camera's plane).
    bool ToImage(Vector3 world, Vector2& pixel) const;
    // Image pixels per world unit for something at that distance in front of the camera.
    float PixelsPerUnit(float distance) const;
    // Distance in front of the camera along its view direction.
    float Distance(Vector3 world) const;
    // Between the near and far planes (both included).
    bool InDepthRange(Vector3 world) const;

private:
    const Camera* _camera;
    Rasteriser _raster;
    Matrix4x4 _worldToCamera;
    Matrix4x4 _worldToClip;
    float _width;
    float _height;
    float _near;
    float _far;
    bool _orthographic;
    float _orthoPixelsPerUnit;
    float _perspectiveScale; // pixels per unit at distance 1
};

} // namespace engine
