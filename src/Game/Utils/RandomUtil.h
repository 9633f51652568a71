#pragma once

#include <cstdint>

#include "Game/Utils/IRandom.h"
#include "Game/Utils/PseudoRandom.h"

namespace Game {

namespace detail {
// The scalings the engine-backed source applies to the engine's value u in [0, 1] (1 included);
// pure, so that their ends can be checked. Every result stays below its upper bound, even at u = 1.
float ScaleUnit(float u);
double ScaleUnitDouble(float u);
std::int32_t ScaleIndex(float u, std::int32_t size);
std::int32_t ScaleIndex(float u, std::int32_t low, std::int32_t high);
// A double in [0, 1) narrowed to a float, which could otherwise round up to 1.
float NarrowUnit(double value);
} // namespace detail

// Random sources and the draws derived from them. Main thread only: neither the engine's source
// nor the generators are synchronised.
class RandomUtil {
public:
    // Draws from the engine's process-wide source (engine::Random::Value), one value per call.
    class UnityRNG final : public IRandom {
    public:
        float Next() override;
        double NextDouble() override;
        std::int32_t Next(std::int32_t size) override;
        std::int32_t Next(std::int32_t low, std::int32_t high) override;
    };

    // A seedable generator of its own; the same seed always gives the same sequence.
    class MicrosoftRNG final : public IRandom {
    public:
        // A fresh seed per instance.
        MicrosoftRNG() = default;
        explicit MicrosoftRNG(std::int32_t seed) : _generator(seed) {}

        float Next() override;
        double NextDouble() override;
        // The generator's bounded draws: std::out_of_range for a negative size or low > high.
        std::int32_t Next(std::int32_t size) override;
        std::int32_t Next(std::int32_t low, std::int32_t high) override;

    private:
        PseudoRandom _generator;
    };

    // The shared engine-backed source, alive for the whole run.
    static IRandom& Standard();
    static MicrosoftRNG CreateRNG(std::int32_t seed);
    static MicrosoftRNG CreateRNG();

    // Degrees in [0, 360).
    static float Angle(IRandom& rng);
    // 0 or 1.
    static std::int32_t Pop(IRandom& rng);
    // -1 or +1.
    static std::int32_t Sign(IRandom& rng);
    static bool Bool(IRandom& rng);
    // True with probability oddsOfTrue: never for 0, always for 1.
    static bool Bool(IRandom& rng, float oddsOfTrue);
    // -1, 0 or +1, equally likely.
    static std::int32_t Shift(IRandom& rng);
    // In [min, max); the maximum comes first.
    static float Range(IRandom& rng, float max, float min = 0.0f);
    static std::int32_t Range(IRandom& rng, std::int32_t max, std::int32_t min = 0);

private:
    static UnityRNG _unityRNG;
};

} // namespace Game
