#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"

namespace engine::physics_detail {

// Splits a simple closed outline (either winding) into counter-clockwise convex pieces of at most
// `maxVertices` points. Returns false, with `error` set, for an outline with fewer than three
// distinct points, no area, or crossing edges.
bool DecomposeConvex(std::span<const Vector2> outline, int maxVertices, std::vector<std::vector<Vector2>>& pieces,
                     std::string& error);

} // namespace engine::physics_detail
