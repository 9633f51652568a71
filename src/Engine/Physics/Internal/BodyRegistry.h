#pragma once

// Private to engine_physics, like every header of this folder (they include Box2D).

#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/ICollisionHandler2D.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace engine {
class HingeJoint2D;
class PlatformEffector2D;
} // namespace engine

namespace engine::physics_detail {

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

using HandlerList = std::vector<std::pair<Ref<Component>, ICollisionHandler2D*>>;

// Components of one object that implement ICollisionHandler2D, refreshed when the object's
// component list changes. The dispatcher walks the list itself, so nothing but Refresh and
// Clear may change it, and neither runs while a callback of the collider is being delivered.
struct HandlerCache {
    const GameObject* object = nullptr;
    std::uint64_t version = ~0ull;
    // GameObject::LastComponentsChange() when the object's version was last compared.
    std::uint64_t checkedAt = ~0ull;
    HandlerList handlers;

    void Refresh(const GameObject* target) {
        // Unchanged anywhere since the last look: the object need not be read. In line, as every
        // callback asks.
        if (object == target && target && checkedAt == GameObject::LastComponentsChange()) return;
        Reread(target);
    }
    // The next Refresh reads the object again; the list stays as it is until then.
    void Invalidate() {
        object = nullptr;
        version = ~0ull;
        checkedAt = ~0ull;
    }
    void Clear() {
        Invalidate();
        handlers.clear();
    }

private:
    void Reread(const GameObject* target);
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
    // component versions of those two objects recorded here.
    bool mayHaveHandlers = false;
    bool handlersChecked = false;
    const GameObject* handlersBodyObject = nullptr;
    std::uint64_t handlersOwnVersion = 0;
    std::uint64_t handlersBodyVersion = 0;
};

struct JointState {
    b2Joint* joint = nullptr;
    bool inWorld = false;
    std::size_t worldIndex = 0;
    bool pending = false;
};

// Bodies, colliders and joints in the world, each knowing its own index, and the bodies with
// MovePosition/MoveRotation requests.
struct BodyRegistry {
    std::vector<BodyState*> bodies;
    std::vector<ColliderState*> colliders;
    std::vector<std::pair<HingeJoint2D*, JointState*>> joints;
    std::vector<BodyState*> moveRequests;
    // Bodies moved in the last step: their contact records use the velocities they moved at.
    std::vector<BodyState*> movedBodies;
    // GameObject::LastLayerChange() as of the last sync.
    std::uint64_t layerChangesSeen = 0;
    // Scratch lists of the sync and the pose write-back.
    std::vector<std::pair<int, BodyState*>> nestedBodies;
    std::vector<Collider2D*> reattachList;

    void AddBody(BodyState& state);
    void RemoveBody(BodyState& state);
    void AddCollider(ColliderState& state);
    void RemoveCollider(ColliderState& state);
    void AddJoint(HingeJoint2D& joint, JointState& state);
    void RemoveJoint(JointState& state);
    void RequestMove(BodyState& state);
    void CancelMove(BodyState& state);

    // Every component still around forgets its Box2D objects; the world frees them.
    void Clear();
    // Empty when every index agrees with its list, else what does not.
    std::string Validate() const;
};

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

} // namespace engine::physics_detail
