#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ecs {

// Names one entity of one world. Real ids, generations and world ids start at 1, so the
// value-initialised handle is the null handle (0, 0, no world). A handle says nothing about
// liveness on its own: ask World::IsAlive.
struct Entity {
    int32_t Id = 0;
    uint16_t Generation = 0;
    uint16_t WorldId = 0;

    static constexpr Entity Null() { return {}; }
    constexpr bool IsNull() const { return Id == 0 && Generation == 0 && WorldId == 0; }

    friend constexpr bool operator==(const Entity&, const Entity&) = default;
};

} // namespace ecs

template <>
struct std::hash<ecs::Entity> {
    std::size_t operator()(const ecs::Entity& e) const noexcept {
        uint64_t x = static_cast<uint32_t>(e.Id) | (static_cast<uint64_t>(e.Generation) << 32) |
                     (static_cast<uint64_t>(e.WorldId) << 48);
        // Mix so that neighbouring ids spread over the buckets of power-of-two tables.
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ULL;
        x ^= x >> 33;
        return static_cast<std::size_t>(x);
    }
};
