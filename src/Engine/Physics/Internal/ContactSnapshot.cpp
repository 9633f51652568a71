/*
 * Turns the touching, non-sensor contacts of a Box2D world into flat point records grouped by
 * collider pair. Build does this at most once per tracker stamp: AppendPoints converts each
 * manifold, then Build links the new records by index into a chain per pair and a list per body.
 * AppendPoints touches no snapshot state, so the dispatcher can also use it for a single pair
 * without a Build. Pairs and bodies carry the stamp of the build that last filled them, which
 * tells current links from leftovers.
 */
#include "Engine/Physics/Internal/ContactSnapshot.h"

#include <fmt/format.h>

namespace engine::physics_detail {
namespace {

// Must equal the default of SnapshotPoint::nextInPair: AppendPoints leaves that field alone, so a
// new point ends its chain until Build links another after it.
constexpr std::uint32_t NoPoint = 0xffffffffu;

// The velocity of a body's surface at a point; moved bodies count with the velocity they moved at.
b2Vec2 SurfaceVelocity(const b2Body* body, const b2Vec2& point, bool anyMoved) {
    if (body->GetType() == b2_staticBody) return b2Vec2_zero;
    b2Vec2 v = body->GetLinearVelocity();
    float w = body->GetAngularVelocity();
    if (anyMoved) {
        if (const BodyState* state = BodyOf(body); state && state->useStepVelocity) {
            v = state->stepVelocity;
            w = state->stepAngularVelocity;
        }
    }
    // Adds the spin's share at this point: with w = 2 and a point 3 to the right of the centre of
    // mass, (0, 6) is added to v.
    return v + b2Cross(w, point - body->GetWorldCenter());
}

Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

} // namespace

bool ContactSnapshot::AppendPoints(b2Contact& contact, std::uint32_t pair, bool anyMoved,
                                   std::vector<SnapshotPoint>& out) {
    bool enabled = contact.IsEnabled();
    const b2Manifold* manifold = contact.GetManifold();
    int count = manifold->pointCount;
    // Box2D leaves the world manifold unset when there are no points, so it is not asked for; the
    // contact's enabled flag still counts for the pair.
    if (count == 0) return enabled;
    b2WorldManifold worldManifold;
    contact.GetWorldManifold(&worldManifold);
    const b2Fixture* fixtureA = contact.GetFixtureA();
    const b2Fixture* fixtureB = contact.GetFixtureB();
    // Records run from side 0 (the older collider) to side 1.
    bool flip = StateOf(fixtureA)->id > StateOf(fixtureB)->id;
    const b2Body* bodyA = fixtureA->GetBody();
    const b2Body* bodyB = fixtureB->GetBody();
    for (int i = 0; i < count; ++i) {
        const b2Vec2& p = worldManifold.points[i];
        b2Vec2 velocityA = SurfaceVelocity(bodyA, p, anyMoved);
        b2Vec2 velocityB = SurfaceVelocity(bodyB, p, anyMoved);
        SnapshotPoint& point = out.emplace_back();
        point.pair = pair;
        point.point = FromB2(p);
        // Box2D's normal runs from fixture A to B. If A's collider has id 7 and B's id 4, B is
        // side 0, so the normal is negated and the velocity difference below swaps its terms.
        point.normal = FromB2(flip ? -worldManifold.normal : worldManifold.normal);
        point.relativeVelocity = FromB2(flip ? velocityA - velocityB : velocityB - velocityA);
        point.normalImpulse = manifold->points[i].normalImpulse;
        point.tangentImpulse = manifold->points[i].tangentImpulse;
        point.separation = worldManifold.separations[i];
        point.enabled = enabled;
    }
    return enabled;
}

void ContactSnapshot::Build(b2World& world, PairTracker& tracker, bool anyMoved) {
    if (IsCurrent(tracker)) return;
    stamp = tracker.stamp;
    points.clear();
    contacts.clear();
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching() && !contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor())
            contacts.push_back(contact);
    // Box2D puts new contacts at the front of its list: walking it backwards is creation order.
    for (auto it = contacts.rbegin(); it != contacts.rend(); ++it) {
        b2Contact& contact = **it;
        std::uint32_t index = tracker.Find(
            PairTracker::Key(StateOf(contact.GetFixtureA())->id, StateOf(contact.GetFixtureB())->id, false));
        if (index == PairMap::None) continue;
        PairRecord& pair = tracker.pairs[index];
        // Several contacts can share a pair, so only the first one met in this build resets the
        // chain and flag; later ones add to them.
        if (pair.pointsStamp != stamp) {
            pair.pointsStamp = stamp;
            pair.firstPoint = pair.lastPoint = NoPoint;
            pair.enabled = false;
        }
        auto first = static_cast<std::uint32_t>(points.size());
        // AppendPoints stays on the left of the ||: on the right it would be skipped, and its
        // points lost, once an earlier contact had enabled the pair.
        pair.enabled = AppendPoints(contact, index, anyMoved, points) || pair.enabled;
        if (first == points.size()) continue;
        // Chain the new points onto the pair and list them with both bodies (all alive now:
        // nothing is destroyed before the records are made).
        BodyState* bodies[2] = {BodyOf(contact.GetFixtureA()->GetBody()), BodyOf(contact.GetFixtureB()->GetBody())};
        // If one contact adds points 4 and 5 and a later one of the same pair adds 9, the chain
        // reads 4, 5, 9.
        for (auto i = first; i < points.size(); ++i) {
            if (pair.lastPoint == NoPoint) {
                pair.firstPoint = i;
            } else {
                points[pair.lastPoint].nextInPair = i;
            }
            pair.lastPoint = i;
            for (BodyState* state : bodies) {
                if (!state) continue;
                // A body's list is emptied at its first point of this build; a body without points
                // keeps its old list and stamp.
                if (state->contactStamp != stamp) {
                    state->contactPoints.clear();
                    state->contactStamp = stamp;
                }
                state->contactPoints.push_back(i);
            }
        }
    }
}

void ContactSnapshot::Clear() {
    open = false;
    points.clear();
    contacts.clear();
}

std::string ContactSnapshot::Validate(const PairTracker& tracker) const {
    if (!IsCurrent(tracker)) return {};
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const SnapshotPoint& point = points[i];
        if (point.pair >= tracker.pairs.size())
            return fmt::format("point {} names pair {} of {}", i, point.pair, tracker.pairs.size());
        const PairRecord& pair = tracker.pairs[point.pair];
        if (pair.pointsStamp != stamp)
            return fmt::format("point {} belongs to a pair without this snapshot's points", i);
        // Links must run forward, which rules out loops; Build only appends, so a later point has
        // a higher index.
        if (point.nextInPair != NoPoint && (point.nextInPair <= i || points[point.nextInPair].pair != point.pair))
            return fmt::format("point {} chains to a point of another pair", i);
        if (point.nextInPair == NoPoint && pair.lastPoint != i)
            return fmt::format("point {} ends a chain that its pair does not end with", i);
    }
    return {};
}

} // namespace engine::physics_detail
