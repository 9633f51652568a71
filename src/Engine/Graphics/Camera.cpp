/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen. OnEnable
 * and OnDisable maintain the list that Main and AllCameras read. World points go through the view
 * and projection matrices to the viewport and are then scaled to pixels; the way back works from
 * the view's half extents instead of inverting matrices.
 */
#include "Engine/Graphics/Camera.h"

#include <algorithm>
#include <vector>

#include "Engine/Loop/Application.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"

namespace engine {
namespace {

// Live cameras, kept in creation order.
std::vector<Camera*>& Listed() {
    // Never destroyed: components may outlive static destruction at exit.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

} // namespace

// Covers a camera destroyed while still listed, which would leave a dangling pointer behind.
Camera::~Camera() { Unlist(); }

void Camera::OnEnable() {
    auto& cameras = Listed();
    if (std::find(cameras.begin(), cameras.end(), this) != cameras.end()) return;
    // Inserts by creation, not by the time of enabling: with sequences 3 and 8 listed, 5 goes
    // between them.
    auto it =
        std::upper_bound(cameras.begin(), cameras.end(), CreationSequence(),
                         [](std::uint64_t sequence, const Camera* c) { return sequence < c->CreationSequence(); });
    cameras.insert(it, this);
}

void Camera::OnDisable() { Unlist(); }

void Camera::Unlist() { std::erase(Listed(), this); }

Camera* Camera::Main() {
    for (Camera* camera : Listed())
        if (camera->IsLive() && !camera->IsDestroying() && camera->gameObject()->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

// A view of the live list: enabling or disabling a camera may invalidate it, so don't do that
// while iterating.
std::span<Camera* const> Camera::AllCameras() { return Listed(); }

int Camera::pixelWidth() const { return Screen::Width(); }
int Camera::pixelHeight() const { return Screen::Height(); }

float Camera::aspect() const {
    const int width = Screen::Width();
    const int height = Screen::Height();
    // A screen without area counts as square, which avoids a division by zero.
    return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        // The size fixes the height, and the width follows the aspect: size 5 on a 2:1 screen
        // spans -10 to 10 across and -5 to 5 up.
        const float halfHeight = orthographicSize;
        return Matrix4x4::Ortho(-halfHeight * a, halfHeight * a, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Vector3 position = t ? t->position() : Vector3::zero;
    const Quaternion rotation = t ? t->rotation() : Quaternion::identity;
    // Inverse of the placement without scale: undo the translation, then the rotation.
    const Quaternion inverse = Quaternion::Inverse(rotation);
    Matrix4x4 view = Matrix4x4::TRS(inverse * -position, inverse, Vector3::one);
    // Camera space looks down -z.
    for (int col = 0; col < 4; ++col) view(2, col) = -view(2, col);
    return view;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    const Vector3 position = t ? t->position() : Vector3::zero;
    const Quaternion rotation = t ? t->rotation() : Quaternion::identity;
    // The z scale of -1 is applied first and undoes the flip in worldToCameraMatrix, so this is
    // that matrix's inverse.
    return Matrix4x4::TRS(position, rotation, Vector3(1.0f, 1.0f, -1.0f));
}

// Negated because points in front have negative z: one 10 units ahead has z = -10 and gives 10.
// Points behind give a negative distance.
float Camera::DistanceTo(Vector3 world) const { return -worldToCameraMatrix().MultiplyPoint3x4(world).z; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    const float distance = -view.z;
    // A point in the camera's own plane has no place on a perspective view: report the centre.
    if (clip.w == 0.0f) return {0.5f, 0.5f, distance};
    // Maps -1..1 to 0..1, so a point on the view axis lands at 0.5.
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, distance};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float distance = viewport.z;
    float halfHeight = orthographicSize;
    // A perspective view widens with distance: at 60 degrees and distance 10 the half height is
    // about 5.77. At distance 0 all viewport points fall on the camera's position.
    if (!orthographic) halfHeight = distance * Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float halfWidth = halfHeight * aspect();
    // In the camera object's own frame, which looks along +z.
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, distance};
    const Transform* t = transform();
    if (!t) return local;
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float width = static_cast<float>(pixelWidth());
    const float height = static_cast<float>(pixelHeight());
    // An empty screen maps to coordinate 0 instead of dividing by zero.
    const Vector3 viewport{width > 0.0f ? screen.x / width : 0.0f, height > 0.0f ? screen.y / height : 0.0f, screen.z};
    return ViewportToWorldPoint(viewport);
}

} // namespace engine
