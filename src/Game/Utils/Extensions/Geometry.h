#pragma once

#include <cstdint>
#include <span>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Game/Enums/Direction.h"

namespace Game::Extensions {

// Unit vector of a direction; (0, 0) for Random and for any undeclared value.
engine::Vector2 Vector(Direction direction);
// Up for Random and for any undeclared value.
Direction Opposite(Direction direction);

// Whether the bounds' centre or one of their four corners (x and y only) lies within `distance`
// of `point`, equality included.
bool CheckPointInBounds(const engine::Bounds& bounds, engine::Vector2 point, float distance);

// Even-odd test of `p` against a polygon given in local coordinates and placed in the world as
// worldPos + sign * vertex, per axis (a sign of -1 mirrors that axis). False for an empty polygon.
bool ContainsPoint(std::span<const engine::Vector2> polyPoints, engine::Vector2 p, engine::Vector2 sign,
                   engine::Vector2 worldPos);

// Whether the projection of `point` on the line through a and b falls strictly between them; a
// point on either end (within the normalisation threshold) is not between.
bool Between(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b);
bool Between(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b);

// Both coordinates differ by at most `precision`.
bool EqualsPrecision(engine::Vector2 p, engine::Vector2 q, float precision);

constexpr engine::Vector2 NewX(engine::Vector2 v, float newX) { return {newX, v.y}; }
constexpr engine::Vector2 NewY(engine::Vector2 v, float newY) { return {v.x, newY}; }
constexpr engine::Vector3 NewZ(engine::Vector2 v, float newZ) { return {v.x, v.y, newZ}; }
constexpr engine::Vector3 NewX(engine::Vector3 v, float newX) { return {newX, v.y, v.z}; }
constexpr engine::Vector3 NewY(engine::Vector3 v, float newY) { return {v.x, newY, v.z}; }
constexpr engine::Vector3 NewZ(engine::Vector3 v, float newZ) { return {v.x, v.y, newZ}; }

// |f2 - f1|.
float Distance(float f1, float f2);

// Euclid's algorithm with the remainder taking the dividend's sign, so a negative input can give a
// negative result (4 and -6 give -2); b = 0 returns a.
std::int32_t GreatestCommonDivider(std::int32_t a, std::int32_t b);

// Picks one of the weights at random, in proportion to its size, and returns the weight itself.
// Draws once from the engine's random source. Throws std::out_of_range for an empty list.
float GetProbability(std::span<const float> probs);

// The value nearest to `target`: the smallest value at or above it or the largest below it,
// whichever is closer, the lower one on a tie. NaN compares with nothing, so NaN values are ignored
// and a NaN target finds nothing. Throws std::invalid_argument when nothing is found.
float ClosestTo(std::span<const float> collection, float target);

} // namespace Game::Extensions
