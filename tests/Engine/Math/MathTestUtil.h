/*
 * Gives the math tests tolerance comparisons that return a gtest AssertionResult, so a failed
 * EXPECT_TRUE prints both values. Vectors are compared axis by axis, rotations by the angle
 * between them.
 */
#pragma once

#include <gtest/gtest.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace engine::test {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    // The tolerance is absolute and holds for each axis alone, so large coordinates may need a
    // wider one. A NaN component makes its comparison false and therefore fails.
    if (Mathf::Abs(actual.x - expected.x) <= tolerance && Mathf::Abs(actual.y - expected.y) <= tolerance &&
        Mathf::Abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not within " << tolerance << " of (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

// Same rotation, whichever of q and -q represents it.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-2f) {
    float angle = Quaternion::Angle(actual, expected);
    // As above, a NaN angle is not <= degrees and ends in the failure branch.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees: (" << actual.x << ", "
                                         << actual.y << ", " << actual.z << ", " << actual.w << ") vs (" << expected.x
                                         << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

} // namespace engine::test
