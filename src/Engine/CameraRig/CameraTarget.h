#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"

namespace engine {

// One thing the camera rig follows. influenceH weighs it for x, influenceV for y; the rig aims at
// the transform's position plus offset.
struct CameraTarget {
    Ref<Transform> transform;
    float influenceH = 1.0f;
    float influenceV = 1.0f;
    Vector2 offset;

    // A ramp of the influences under way (AddTarget and RemoveTarget with a duration); the rig
    // keeps these.
    float rampFromH = 0.0f;
    float rampFromV = 0.0f;
    float rampToH = 0.0f;
    float rampToV = 0.0f;
    float rampElapsed = 0.0f;
    float rampDuration = 0.0f;
    bool removing = false;
};
BOOST_DESCRIBE_STRUCT(CameraTarget, (), (transform, influenceH, influenceV, offset))

// Limits in world units that keep the camera's view inside them, side by side.
struct Boundaries {
    bool useLeft = false;
    float left = 0.0f;
    bool useRight = false;
    float right = 0.0f;
    bool useTop = false;
    float top = 0.0f;
    bool useBottom = false;
    float bottom = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Boundaries, (), (useLeft, left, useRight, right, useTop, top, useBottom, bottom))

} // namespace engine
