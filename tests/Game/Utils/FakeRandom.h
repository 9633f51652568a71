/*
 * Replaces the random source in tests with preset values: the float and double stay the same on
 * repeated draws, while integers are used up in order.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Game/Utils/IRandom.h"

namespace utils_test {

// Hands out scripted draws and records the bounds it was asked for.
class FakeRandom final : public Game::IRandom {
public:
    float unit = 0.0f;
    double unitDouble = 0.0;
    std::deque<std::int32_t> integers;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    int unitCalls = 0;

    float Next() override {
        ++unitCalls;
        return unit;
    }
    double NextDouble() override { return unitDouble; }
    // Forwards, so a one-sided request is recorded as (0, size).
    std::int32_t Next(std::int32_t size) override { return Next(0, size); }
    std::int32_t Next(std::int32_t low, std::int32_t high) override {
        // Recorded before the empty check, so a request that throws is still listed.
        asked.emplace_back(low, high);
        if (integers.empty()) throw std::logic_error("FakeRandom: no scripted integer left");
        const std::int32_t value = integers.front();
        integers.pop_front();
        return value;
    }
};

} // namespace utils_test
