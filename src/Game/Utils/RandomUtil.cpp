/*
 * Maps random values to angles, signs, odds and ranges on top of two interchangeable sources. The
 * engine-backed source scales one engine value per call through the pure helpers in detail, while
 * the seedable one passes its calls on to a PseudoRandom. The derived draws take an IRandom
 * reference, so they work with both and advance the one they are given.
 */
#include "Game/Utils/RandomUtil.h"

#include <cmath>

#include "Engine/Math/Random.h"

namespace Game {

namespace detail {

float ScaleUnit(float u) { return u * 0.9999f; }

double ScaleUnitDouble(float u) { return static_cast<double>(u) * 0.99999999; }

std::int32_t ScaleIndex(float u, std::int32_t size) {
    // The cast cuts off the fraction: with size 10, u = 1 gives 9.9999999 and so index 9.
    return static_cast<std::int32_t>(ScaleUnitDouble(u) * static_cast<double>(size));
}

std::int32_t ScaleIndex(float u, std::int32_t low, std::int32_t high) {
    // The span is taken in double: high - low overflows an int for far-apart bounds.
    const double span = static_cast<double>(high) - static_cast<double>(low);
    const auto offset = static_cast<std::int64_t>(ScaleUnitDouble(u) * span);
    // The offset is truncated before low is added, so steps stay even across zero: for -5 to 5, u
    // = 0.5 gives 4.99999995, cut to 4, and the result -1.
    return static_cast<std::int32_t>(low + offset);
}

float NarrowUnit(double value) {
    const auto narrowed = static_cast<float>(value);
    return narrowed < 1.0f ? narrowed : std::nextafter(1.0f, 0.0f);
}

} // namespace detail

// Constant-initialised, so it is usable from any other static initialiser.
constinit RandomUtil::UnityRNG RandomUtil::_unityRNG;

float RandomUtil::UnityRNG::Next() { return detail::ScaleUnit(engine::Random::Value()); }

double RandomUtil::UnityRNG::NextDouble() { return detail::ScaleUnitDouble(engine::Random::Value()); }

std::int32_t RandomUtil::UnityRNG::Next(std::int32_t size) { return detail::ScaleIndex(engine::Random::Value(), size); }

std::int32_t RandomUtil::UnityRNG::Next(std::int32_t low, std::int32_t high) {
    return detail::ScaleIndex(engine::Random::Value(), low, high);
}

float RandomUtil::MicrosoftRNG::Next() { return detail::NarrowUnit(_generator.NextDouble()); }

double RandomUtil::MicrosoftRNG::NextDouble() { return _generator.NextDouble(); }

std::int32_t RandomUtil::MicrosoftRNG::Next(std::int32_t size) { return _generator.Next(size); }

std::int32_t RandomUtil::MicrosoftRNG::Next(std::int32_t low, std::int32_t high) { return _generator.Next(low, high); }

IRandom& RandomUtil::Standard() { return _unityRNG; }

RandomUtil::MicrosoftRNG RandomUtil::CreateRNG(std::int32_t seed) { return MicrosoftRNG(seed); }

RandomUtil::MicrosoftRNG RandomUtil::CreateRNG() { return MicrosoftRNG(); }

float RandomUtil::Angle(IRandom& rng) { return rng.Next() * 360.0f; }

std::int32_t RandomUtil::Pop(IRandom& rng) { return rng.Next(1000) % 2; }

// Half of the 1000 possible draws are even and map to -1, the odd half to +1.
std::int32_t RandomUtil::Sign(IRandom& rng) { return (rng.Next(1000) % 2) * 2 - 1; }

bool RandomUtil::Bool(IRandom& rng) { return rng.Next(1000) % 2 != 0; }

bool RandomUtil::Bool(IRandom& rng, float oddsOfTrue) {
    // Compared in float, where the truncated threshold cannot overflow: odds above 1 (even
    // infinite) are always true, NaN odds never.
    const auto draw = static_cast<float>(rng.Next(100000));
    // Odds of 0.25 give the threshold 25000, met by draws 0 to 24999; odds under 0.00001 truncate
    // to 0.
    return draw < std::trunc(oddsOfTrue * 100000.0f);
}

// 999 splits into three equal groups of 333; 1000 would favour -1.
std::int32_t RandomUtil::Shift(IRandom& rng) { return rng.Next(999) % 3 - 1; }

float RandomUtil::Range(IRandom& rng, float max, float min) {
    return static_cast<float>(rng.NextDouble() * static_cast<double>(max - min)) + min;
}

std::int32_t RandomUtil::Range(IRandom& rng, std::int32_t max, std::int32_t min) { return rng.Next(min, max); }

} // namespace Game
