#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Internal/BodyRegistry.h"
#include "Engine/Physics/Internal/PairMap.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace engine::physics_detail {

// A collider pair whose shapes touch, from its first touching contact until the update after
// its last one ends. Box2D's begin and end reports keep the count of touching contacts; each
// update compares the pair with the previous one.
struct alignas(64) PairRecord {
    // First two cache lines: what a callback of the pair reads.
    Ref<Collider2D> collider[2]; // side 0 is the collider created first
    Ref<Rigidbody2D> body[2];
    Ref<GameObject> colliderObject[2];
    // The body's object (the partner object of a Collision2D while the body lives).
    Ref<GameObject> bodyObject[2];
    // The components' own states, so a callback need not read the components: valid exactly
    // while the matching Ref above reads non-null, as a component keeps its state for life.
    ColliderState* colliderState[2] = {nullptr, nullptr};
    BodyState* bodyState[2] = {nullptr, nullptr};
    // The touching contact while it is the pair's only one since the count was last zero (most
    // pairs: one shape each); null once a second one began.
    b2Contact* soleContact = nullptr;
    std::uint64_t enteredStamp = 0; // the update at which it began touching
    std::uint32_t touching = 0;     // Box2D contacts of the pair touching now
    bool trigger = false;
    bool atSnapshot = false; // touching at the last update
    bool superseded = false; // a collider left the simulation in between: a new record took over
    bool enabled = false;    // any contact had its response on (from the snapshot)
    // The body sits on another object than the collider (its receivers are called too).
    bool bodyElsewhere[2] = {false, false};

    std::uint32_t epoch[2] = {0, 0};
    std::uint64_t sequence = 0;     // creation order
    std::uint64_t changedStamp = 0; // listed in changed for this update
    std::uint64_t pointsStamp = 0;  // firstPoint/lastPoint belong to the snapshot of this update
    std::uint32_t firstPoint = 0xffffffffu;
    std::uint32_t lastPoint = 0xffffffffu;
    std::uint64_t key = 0;

    // The collider's state on `side` while the collider lives, else null.
    ColliderState* LiveColliderState(int side) const { return collider[side].get() ? colliderState[side] : nullptr; }
    BodyState* LiveBodyState(int side) const { return body[side].get() ? bodyState[side] : nullptr; }
};
static_assert(offsetof(PairRecord, bodyElsewhere) < 128, "a callback's fields span the first two cache lines");

// The pair records, the key index over them, and the per-step derivation of enters and exits.
struct PairTracker {
    std::vector<PairRecord> pairs;
    std::vector<std::uint32_t> freePairs;
    PairMap index;
    std::uint64_t nextSequence = 1;
    // Pairs whose touching count changed since the last update.
    std::vector<std::uint32_t> changed;
    // Pairs touching at the last update, by creation order; those that began and ended at it.
    std::vector<std::uint32_t> touching;
    std::vector<std::uint32_t> entered;
    std::vector<std::uint32_t> exits;
    // Per record: one of this update's exits (set by Update, cleared by Finish).
    std::vector<std::uint8_t> leaving;
    // Counts updates; never reset, so no stamp left anywhere matches a later update by chance.
    std::uint64_t stamp = 0;

    static std::uint64_t Key(std::int32_t a, std::int32_t b, bool trigger);

    // The current record of the pair; a new one when there is none or its colliders left since.
    std::uint32_t PairFor(ColliderState& a, ColliderState& b, bool trigger);
    std::uint32_t Find(std::uint64_t key) const { return index.Find(key); }
    void MarkChanged(std::uint32_t pair);
    // Box2D's begin and end reports for a contact of the pair.
    void Began(std::uint32_t pair, b2Contact& contact);
    void Ended(std::uint32_t pair);
    bool IsLeaving(std::uint32_t pair) const { return leaving[pair] != 0; }

    // Starts an update: enters and exits from the changed pairs, the touching list brought up to
    // date. Exits stay allocated and marked leaving until Finish.
    void Update();
    void Finish();

    void Clear();
    std::string Validate() const;

private:
    std::uint32_t Allocate();
    // Validate's per-record marks, kept so that checking allocates nothing in steady state.
    mutable std::vector<std::uint8_t> _roles;
    void Free(std::uint32_t pair);
};

} // namespace engine::physics_detail
