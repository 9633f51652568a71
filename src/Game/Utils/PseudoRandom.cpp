/*
 * Turns raw 32-bit words from a Mersenne Twister engine into bounded integers and unit-interval
 * doubles. The integer draws go through the two-bound Next, which checks its bounds and lets Below
 * pick an offset without bias; NextDouble joins two words itself. The one piece of state is the
 * engine, so the order and kind of calls decide what later calls return.
 */
#include "Game/Utils/PseudoRandom.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Game {

PseudoRandom::PseudoRandom() : _engine(std::random_device{}()) {}

PseudoRandom::PseudoRandom(std::int32_t seed) : _engine(static_cast<std::uint32_t>(seed)) {}

std::uint32_t PseudoRandom::NextBits() { return static_cast<std::uint32_t>(_engine()); }

std::uint32_t PseudoRandom::Below(std::uint32_t bound) {
    // Multiply-and-reject: the high word of bits * bound, redrawn in the rare biased low band.
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // This is 2^32 mod bound, computed in 32 bits. For bound 3 it is 1, so just low = 0 is
        // redrawn.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextBits()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

std::int32_t PseudoRandom::Next() { return Next(0, std::numeric_limits<std::int32_t>::max()); }

std::int32_t PseudoRandom::Next(std::int32_t maxValue) {
    if (maxValue < 0)
        throw std::out_of_range("PseudoRandom::Next: maxValue " + std::to_string(maxValue) + " is negative");
    return Next(0, maxValue);
}

std::int32_t PseudoRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue)
        throw std::out_of_range("PseudoRandom::Next: minValue " + std::to_string(minValue) +
                                " is greater than maxValue " + std::to_string(maxValue));
    // The span of two ints can exceed the int range, never 32 bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxValue) - minValue);
    // Equal bounds return without drawing, which leaves the sequence where it was.
    if (span == 0) return minValue;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minValue) + Below(span));
}

double PseudoRandom::NextDouble() {
    const std::uint64_t high = NextBits() >> 5; // 27 bits
    const std::uint64_t low = NextBits() >> 6;  // 26 bits
    // The largest 53-bit value, 2^53 - 1, divided by 2^53 still lies below 1.
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

} // namespace Game
