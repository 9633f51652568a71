#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Physics/Collision2D.h"
#include "Engine/Physics/ContactPoint2D.h"
#include "Engine/Physics/Internal/BodyRegistry.h"
#include "Engine/Physics/Internal/ContactSnapshot.h"
#include "Engine/Physics/Internal/PairTracker.h"

namespace engine::physics_detail {

struct WorldImpl;

// Delivers an update's callbacks: which touching pairs have a receiver, the Collision2D records
// and the calls in their order.
struct CallbackDispatcher {
    // Pairs touching at the last update with a callback receiver on either side, by creation
    // order: collision pairs, then trigger pairs.
    std::vector<std::uint32_t> handlerPairs[2];
    // GameObject::LastComponentsChange() when the colliders' receivers were last checked.
    std::uint64_t componentsSeen = ~0ull;
    bool dispatching = false;
    Collision2D collision;

    // Brings handlerPairs up to date with the tracker's update.
    void SelectPairs(const BodyRegistry& registry, PairTracker& tracker);
    void Dispatch(WorldImpl& world);
    // A collider was attached: its receivers are checked again at the next update.
    void ColliderAttached() { componentsSeen = ~0ull; }
    // A collider goes while its receivers may be being called: the lists being walked move here.
    void ColliderGoing(ColliderState& state);

    ContactPoint2D ToContactPoint(const PairTracker& tracker, const SnapshotPoint& point, int side) const;

    void Clear();
    std::string Validate(const PairTracker& tracker) const;

private:
    static bool HasHandlers(ColliderState& state);
    static bool PairHasHandlers(const PairRecord& pair);
    void DispatchSide(WorldImpl& world, std::uint32_t pair, int side, int phase);
    void BuildCollision(WorldImpl& world, std::uint32_t pair, int side, int phase);
    // The points of one pair made straight from its contacts, while the whole world's records
    // are not needed; kept for the pair's other side.
    void CollectPairPoints(WorldImpl& world, std::uint32_t pair);

    std::vector<b2Contact*> _pairContacts;
    std::vector<SnapshotPoint> _pairPoints;
    std::uint32_t _pointsPair = 0xffffffffu;
    std::uint64_t _pointsStamp = 0;
    bool _pointsEnabled = false;
    bool _pointsFound = false;
    // Receivers of a collider that is gone, whose object still hears of its exit.
    HandlerList _goneHandlers;
    // The lists DispatchSide walks now, and those of a collider that went meanwhile.
    const HandlerList* _walking[2] = {nullptr, nullptr};
    HandlerList _rescued[2];
};

} // namespace engine::physics_detail
