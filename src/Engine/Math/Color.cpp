#include "Engine/Math/Color.h"

#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float channel) {
    // Written so NaN lands on 0 rather than reaching the integer conversion.
    float clamped = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));
}
} // namespace

Rgba8 Color::ToRgba8() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

} // namespace engine
