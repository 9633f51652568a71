/*
 * Draws random numbers from one generator held in the current RandomState, which Generator() looks
 * up on every call. The public draws turn its raw 32-bit output into floats, integers and vectors,
 * so they all advance one shared sequence, and adding or reordering a draw changes the results
 * after it.
 */
#include "Engine/Math/Random.h"

namespace engine {

namespace {

struct Pcg32 {
    std::uint64_t state = 0;
    std::uint64_t increment = 0;

    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
    static constexpr std::uint64_t Stream = 0xda3e39cb94b95bdbULL;

    void Seed(std::uint32_t seed) {
        state = 0;
        // The increment must be odd for the state to pass through all 2^64 values before
        // repeating.
        increment = (Stream << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }

    std::uint32_t Next() {
        std::uint64_t old = state;
        state = old * Multiplier + increment;
        auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rotation = static_cast<std::uint32_t>(old >> 59u);
        // Rotates right; the mask makes the left shift 0 when rotation is 0, since shifting by 32
        // is undefined.
        return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
    }
};

struct RandomState : CurrentState<RandomState> {
    static constexpr const char* AreaName = "the random source";
    RandomState() { generator.Seed(0); }
    Pcg32 generator;
};

Pcg32& Generator() { return RandomState::Get().generator; }

} // namespace

std::unique_ptr<AreaState> Random::NewState() { return std::make_unique<RandomState>(); }

void Random::Seed(std::uint32_t seed) { Generator().Seed(seed); }

std::uint32_t Random::NextUInt() { return Generator().Next(); }

float Random::Value() { return detail::UnitInclusive(NextUInt()); }

float Random::Next01() { return detail::UnitExclusive(NextUInt()); }

float Random::Range(float a, float b) { return detail::RangeAt(a, b, Value()); }

int Random::Range(int a, int b) {
    if (a >= b) return a;
    // Subtracted in 64 bits because b - a can exceed int, as with a = -2000000000 and b =
    // 2000000000.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a));
    // Rejecting the low remainder keeps every value equally likely.
    std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r;
    // A span of 6 gives threshold 4, leaving 4294967292 values, an exact multiple of 6.
    do {
        r = NextUInt();
    } while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(a) + r % span);
}

Vector2 Random::InsideUnitCircle() {
    // Points outside the disc are redrawn, so a call uses a varying number of draws.
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        float sqrLength = p.sqrMagnitude();
        // Too close to the centre to give a well-defined direction.
        if (sqrLength <= 1.0f && sqrLength > 1e-4f) return p / Mathf::Sqrt(sqrLength);
    }
}

} // namespace engine
