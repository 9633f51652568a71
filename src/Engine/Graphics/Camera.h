#pragma once

#include <span>

#include <boost/describe/class.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

// Views the scene from its object's placement, looking along the object's +z (a 2D camera sits at
// z = -10 looking at the z = 0 plane). The view covers the whole screen: aspect is Screen width /
// height. Objects are drawn when their distance along the view lies between the clip planes.
//
// Camera space (worldToCameraMatrix) follows the usual convention of looking down -z, so a point
// in front of the camera has a negative camera-space z; clip space has z from -w (near) to w (far).
class Camera final : public ComponentOf<Camera> {
public:
    bool orthographic = true;
    // Half the view height in world units.
    float orthographicSize = 5.0f;
    // Full vertical field of view in degrees, for perspective cameras.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The frame is cleared to this colour; the frame itself is always opaque.
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 1.0f};

    // The first enabled camera on an active object tagged "MainCamera", in creation order; or null.
    static Camera* Main();
    // Every enabled camera on an active object, in creation order.
    static std::span<Camera* const> AllCameras();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    // Viewport: (0, 0) bottom-left to (1, 1) top-right; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Screen: pixels from the bottom-left corner; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // World units along the view direction from the camera to the point.
    float DistanceTo(Vector3 world) const;

    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;
    std::string_view TypeName() const override { return "Camera"; }
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Camera, (),
                         (orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, backgroundColor),
                         (), ())

private:
    void Unlist();
};

} // namespace engine
