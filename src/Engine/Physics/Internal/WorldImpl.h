#pragma once

// Private to engine_physics: this folder's headers are the only ones that include Box2D. Public
// headers never include them.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Internal/BodyRegistry.h"
#include "Engine/Physics/Internal/CallbackDispatcher.h"
#include "Engine/Physics/Internal/ContactSnapshot.h"
#include "Engine/Physics/Internal/PairTracker.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace engine {
class HingeJoint2D;
class PhysicsMaterial2D;
class PlatformEffector2D;
} // namespace engine

namespace engine::physics_detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The Box2D world and its listeners; the registry, the pairs, the contact records and the
// callbacks are its modules.
struct WorldImpl final : b2ContactFilter, b2ContactListener, b2DestructionListener {
    WorldImpl();
    ~WorldImpl() override;

    // b2ContactFilter
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    // b2ContactListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    // b2DestructionListener
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void CreateWorld();
    void DestroyWorld();

    void SyncTransforms();
    void Simulate();
    void ProcessContacts();

    // Colliders
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider, bool leaving);
    void RebuildCollider(Collider2D& collider);
    void ReattachCollider(Collider2D& collider);
    void RefreshMaterial(Collider2D& collider);
    void MaterialChanged(const PhysicsMaterial2D& material);
    void RefilterAll();
    void Refilter(Collider2D& collider);
    // Pairs that filtering lets meet again are made now, so they can touch in the coming step.
    void FindNewContacts();
    void EffectorChanged(int delta);
    // The nearest live body with a simulation body on the object or an ancestor.
    static Rigidbody2D* FindHostBody(const GameObject& object);
    void TeleportFromTransform(BodyState& state);
    void WriteBack(BodyState& state);
    std::uint64_t PlacementVersion(const ColliderState& state) const;

    static std::uint64_t IgnoreKey(const Collider2D& a, const Collider2D& b);

    // PreserveSnapshot is called ahead of anything that changes what the records are made from.
    void PreserveSnapshot() {
        if (snapshot.open && !snapshot.IsCurrent(pairs)) EnsureSnapshot();
    }
    void EnsureSnapshot() { snapshot.Build(*world, pairs, !registry.movedBodies.empty()); }
    ContactPoint2D ToContactPoint(const SnapshotPoint& point, int side) const {
        return dispatcher.ToContactPoint(pairs, point, side);
    }

    // Checks every cross-index of the modules; a mismatch is logged and aborts.
    void Validate() const;

    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    std::int64_t stepCount = 0;

    BodyRegistry registry;
    PairTracker pairs;
    ContactSnapshot snapshot;
    CallbackDispatcher dispatcher;

    std::unordered_set<std::uint64_t> ignoredPairs;
    int effectorCount = 0;
    // One-way contacts that began switched off, until they end.
    std::unordered_set<const b2Contact*> oneWayBlocked;
    std::unordered_set<const b2Contact*> oneWaySeen;
};

WorldImpl& World();
// Logs and returns false for a non-finite value.
bool Finite(Vector2 value);
bool Finite(float value);
float TransformAngleZ(const Transform& transform);

} // namespace engine::physics_detail
