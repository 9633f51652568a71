#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/CameraRig/CameraTarget.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

class Transform;

// Moves its object (a camera's) towards its targets after the late pass of every frame, on
// scaled time. The goal on each axis is the influence-weighted mean of the targets' positions
// plus offsets (influenceH for x, influenceV for y); an axis without influence stays. The camera
// closes the gap exponentially with time constant followTime (0 snaps), and is then kept inside
// the boundaries: its view edge stays within each limit in use, and it is centred between two
// limits closer than the view is wide. Targets whose transform is gone are dropped. z is left.
class CameraRig final : public ComponentOf<CameraRig> {
public:
    std::vector<CameraTarget> targets;
    // Seconds; non-finite or <= 0 follows at once.
    float followTime = 0.15f;
    Boundaries boundaries;

    // Influences ramp from 0 to (h, v) over `duration` seconds (0: at once). A null transform is
    // ignored.
    void AddTarget(Transform* transform, float influenceH = 1.0f, float influenceV = 1.0f, float duration = 0.0f,
                   Vector2 offset = {});
    // Ramps the transform's entries down and then drops them; at once for a duration of 0. A
    // transform that is not a target changes nothing.
    void RemoveTarget(Transform* transform, float duration = 0.0f);
    void RemoveAllTargets(float duration = 0.0f);
    // Puts the camera there now (inside the boundaries), keeping its z.
    void MoveInstantlyTo(Vector2 position);
    // Takes the view's half width and height from the camera on this object again (they are
    // taken when the rig is enabled); zero without a camera.
    void RecomputeScreenSize();
    Vector2 ScreenHalfExtents() const { return _halfExtents; }

    // The rig on the main camera's object, or null.
    static CameraRig* Instance();
    // The late camera stage: every live rig.
    static void UpdateAll();

    std::string_view TypeName() const override { return "CameraRig"; }
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(CameraRig, (), (targets, followTime, boundaries), (), ())

private:
    void Follow(float delta);
    Vector2 Clamp(Vector2 position) const;

    Vector2 _halfExtents;
};

} // namespace engine
