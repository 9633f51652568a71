#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Physics/Internal/BodyRegistry.h"
#include "Engine/Physics/Internal/PairTracker.h"

namespace engine::physics_detail {

// One manifold point, oriented from side 0 to side 1 of its pair.
struct SnapshotPoint {
    std::uint32_t pair = 0;
    std::uint32_t nextInPair = 0xffffffffu;
    Vector2 point;
    Vector2 normal;           // from side 0 toward side 1
    Vector2 relativeVelocity; // side 1 surface minus side 0 surface
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    float separation = 0.0f;
    bool enabled = true;
};

// The contact records of the last step for the whole world, made when first needed: when read,
// or before anything changes what they are made from.
struct ContactSnapshot {
    // Whether the last step's records are still anyone's to read (until the next sync).
    bool open = false;
    // The pair tracker's update the records were made at.
    std::uint64_t stamp = 0;
    std::vector<SnapshotPoint> points;
    // Scratch: the touching solid contacts, newest first as Box2D lists them.
    std::vector<b2Contact*> contacts;

    bool IsCurrent(const PairTracker& tracker) const { return stamp == tracker.stamp; }
    // Makes the records of the tracker's current update unless they exist.
    void Build(b2World& world, PairTracker& tracker, bool anyMoved);
    // The points of one contact in `out`, as the records list them. Returns whether the contact
    // had its response on.
    static bool AppendPoints(b2Contact& contact, std::uint32_t pair, bool anyMoved, std::vector<SnapshotPoint>& out);

    void Clear();
    std::string Validate(const PairTracker& tracker) const;
};

} // namespace engine::physics_detail
