#pragma once

// Private to engine_physics: the only header that includes Box2D. Public headers never include it.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collision2D.h"
#include "Engine/Physics/ICollisionHandler2D.h"
#include "Engine/Physics/Internal/PairMap.h"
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

struct BodyState {
    explicit BodyState(Rigidbody2D& owner_) : owner(&owner_) {}

    Rigidbody2D* owner;
    // The owner's transform, which lives as long as the owner.
    Transform* transform = nullptr;
    b2Body* body = nullptr;
    std::size_t worldIndex = 0;
    // The transform's WorldVersion when body and transform last agreed.
    std::uint64_t syncedVersion = 0;
    // Set when the body was placed by the body API and the transform has not been told yet.
    bool poseDirty = false;
    std::vector<Collider2D*> colliders;

    // MovePosition / MoveRotation
    bool inMoveList = false;
    bool hasMoveTarget = false;
    bool hasRotationTarget = false;
    b2Vec2 moveTarget{0.0f, 0.0f};
    float rotationTarget = 0.0f; // radians
    bool moving = false;         // converted for the step that runs now
    bool movedLinear = false;
    bool movedAngular = false;
    b2Vec2 restoreVelocity{0.0f, 0.0f};
    float restoreAngularVelocity = 0.0f;
    // Velocities the step ran with, for the contact snapshot of a moved body.
    bool useStepVelocity = false;
    b2Vec2 stepVelocity{0.0f, 0.0f};
    float stepAngularVelocity = 0.0f;

    // Indices into the snapshot's points, valid while contactStamp is the snapshot's stamp.
    std::vector<std::uint32_t> contactPoints;
    std::uint64_t contactStamp = 0;

    // Box2D mass data from the shapes at unit density, then the explicit mass put on top.
    void ApplyMass();
    b2Vec2 LinearVelocity() const { return useStepVelocity ? stepVelocity : body->GetLinearVelocity(); }
    float AngularVelocity() const { return useStepVelocity ? stepAngularVelocity : body->GetAngularVelocity(); }
};

// Components of one object that implement ICollisionHandler2D, refreshed when the object's
// component list changes.
struct HandlerCache {
    const GameObject* object = nullptr;
    std::uint64_t version = ~0ull;
    std::vector<std::pair<Ref<Component>, ICollisionHandler2D*>> handlers;

    void Refresh(const GameObject* target);
    void Reset() {
        object = nullptr;
        version = ~0ull;
        handlers.clear();
    }
};

struct ColliderState {
    explicit ColliderState(Collider2D& owner_) : owner(&owner_) {}

    Collider2D* owner;
    // The owner's instance id, kept here so the per-contact work touches one object.
    std::int32_t id = 0;
    std::vector<b2Fixture*> fixtures;
    bool inWorld = false;
    std::size_t worldIndex = 0;
    // Attached body, or null when the collider sits on the shared static body.
    Rigidbody2D* body = nullptr;
    b2Body* host = nullptr;
    // Grows whenever the collider leaves the simulation (disabled, its body disabled, moved to
    // another body): a pair touching again afterwards is a new pair.
    std::uint32_t epoch = 1;
    int layer = 0;
    // The placement the shapes were built from: versions of the transforms between the collider
    // and its body (or the whole chain without a body), and the world scale.
    bool watchPlacement = false;
    std::uint64_t placementVersion = 0;
    Vector3 builtScale{1.0f, 1.0f, 1.0f};
    PlatformEffector2D* effector = nullptr;
    HandlerCache ownHandlers;
    HandlerCache bodyHandlers;
    // Whether the collider's object or its body's object has any callback receiver, as of the
    // object-wide component change count in handlersCheckedAt.
    bool mayHaveHandlers = false;
    std::uint64_t handlersCheckedAt = ~0ull;
};

struct JointState {
    b2Joint* joint = nullptr;
    bool inWorld = false;
    std::size_t worldIndex = 0;
    bool pending = false;
};

// A collider pair whose shapes touch, from its first touching contact until the snapshot after
// its last one ends. Box2D's begin and end reports keep the count of touching contacts; each
// snapshot compares the pair with the previous one.
struct PairRecord {
    // Per-step state first: it is what the reports and the snapshot touch.
    std::uint32_t touching = 0; // Box2D contacts of the pair touching now
    std::uint32_t epoch[2] = {0, 0};
    std::uint64_t sequence = 0;      // creation order
    std::uint64_t changedStamp = 0;  // listed in changedPairs for this snapshot
    std::uint64_t enteredStamp = 0;  // the snapshot at which it began touching
    std::uint64_t pointsStamp = 0;   // firstPoint/lastPoint belong to this snapshot
    std::uint32_t firstPoint = 0xffffffffu;
    std::uint32_t lastPoint = 0xffffffffu;
    bool trigger = false;
    bool atSnapshot = false;  // touching at the last snapshot
    bool superseded = false;  // a collider left the simulation in between: a new record took over
    bool enabled = false;     // any contact had its response on (from the snapshot)
    std::uint64_t key = 0;
    // Side 0 is the collider created first.
    Ref<Collider2D> collider[2];
    Ref<Rigidbody2D> body[2];
    Ref<GameObject> colliderObject[2];
};

// One manifold point of the snapshot, oriented from side 0 to side 1 of its pair.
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

    // Registries
    void AddBody(BodyState& state);
    void RemoveBody(BodyState& state);
    void AddCollider(ColliderState& state);
    void RemoveCollider(ColliderState& state);
    void AddJoint(HingeJoint2D& joint, JointState& state);
    void RemoveJoint(JointState& state);
    void RequestMove(BodyState& state);
    void CancelMove(BodyState& state);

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

    // Pairs and ignore rules
    static std::uint64_t PairKey(std::int32_t a, std::int32_t b, bool trigger);
    static std::uint64_t IgnoreKey(const Collider2D& a, const Collider2D& b);
    // The current record of the pair; a new one when there is none or its colliders left since.
    std::uint32_t PairFor(ColliderState& a, ColliderState& b, bool trigger);
    void MarkChanged(std::uint32_t index);
    std::uint32_t AllocatePair();
    void FreePair(std::uint32_t index);
    bool HasHandlers(ColliderState& state);
    bool PairHasHandlers(const PairRecord& pair);

    // The contact records of the last step are made when first needed: when read, or before
    // anything changes what they were made from. PreserveSnapshot is called ahead of such changes.
    void PreserveSnapshot() {
        if (snapshotNeeded && snapshotStamp != stepStamp) EnsureSnapshot();
    }
    void EnsureSnapshot();
    void AddSnapshotPoints(b2Contact& contact, std::uint32_t pairIndex);

    void Dispatch();
    void DispatchSide(std::uint32_t pairIndex, int side, int phase);
    void BuildCollision(const PairRecord& pair, int side, int phase);
    ContactPoint2D ToContactPoint(const SnapshotPoint& point, int side) const;

    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;

    std::vector<BodyState*> bodies;
    std::vector<ColliderState*> colliders;
    std::vector<std::pair<HingeJoint2D*, JointState*>> joints;
    std::vector<BodyState*> moveRequests;
    std::unordered_set<std::uint64_t> ignoredPairs;

    int effectorCount = 0;
    // One-way contacts that began switched off, until they end.
    std::unordered_set<const b2Contact*> oneWayBlocked;
    std::unordered_set<const b2Contact*> oneWaySeen;

    // Counts snapshots; never reset, so no stamp left anywhere matches a later snapshot by chance.
    std::uint64_t stepStamp = 0;
    std::int64_t stepCount = 0;
    std::uint64_t layerChangesSeen = 0;

    std::vector<PairRecord> pairs;
    std::vector<std::uint32_t> freePairs;
    PairMap pairIndex;
    std::uint64_t nextSequence = 1;
    // Pairs whose touching count changed since the last snapshot.
    std::vector<std::uint32_t> changedPairs;
    // Pairs touching at the last snapshot, by creation order; those among them with a callback
    // receiver; those that began and ended at it.
    std::vector<std::uint32_t> touchingPairs;
    std::vector<std::uint32_t> handlerPairs;
    std::uint64_t handlerPairsAt = ~0ull;
    std::vector<std::uint32_t> enteredPairs;
    std::vector<std::uint32_t> exitPairs;
    std::vector<std::uint8_t> leaving;

    bool snapshotNeeded = false;
    std::uint64_t snapshotStamp = 0;
    std::vector<b2Contact*> touching;
    std::vector<SnapshotPoint> points;
    std::vector<BodyState*> movedBodies;
    std::vector<std::pair<int, BodyState*>> nestedBodies;
    std::vector<Collider2D*> reattachList;
    std::vector<std::pair<Ref<Component>, ICollisionHandler2D*>> dispatchHandlers;
    Collision2D collision;
    bool dispatching = false;
};

WorldImpl& World();
inline ColliderState* StateOf(const b2Fixture* fixture) {
    return reinterpret_cast<ColliderState*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    ColliderState* state = StateOf(fixture);
    return state ? state->owner : nullptr;
}
inline BodyState* BodyOf(const b2Body* body) {
    return reinterpret_cast<BodyState*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}
// Logs and returns false for a non-finite value.
bool Finite(Vector2 value);
bool Finite(float value);
float TransformAngleZ(const Transform& transform);

} // namespace engine::physics_detail
