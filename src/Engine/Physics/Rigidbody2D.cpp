/*
 * Backs a rigidbody component with a Box2D body. Settings live in the component's fields, so they
 * can be set before a body exists; OnEnable builds the body from them, OnDisable keeps it but
 * switches it off, and OnDestroy or the destructor removes it. Velocity lives in the body alone:
 * without one it reads zero and writes are dropped. Changes that could falsify the last step's
 * contact records call Preserve before they touch the body. Angles are degrees in the component's
 * interface and radians in Box2D.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

using physics_detail::BodyState;
using physics_detail::FromB2;
using physics_detail::ToB2;
using physics_detail::World;

namespace {

// Box2D takes 1 in place of a dynamic body's mass of zero or less, so SetMass never stores less
// than this.
constexpr float MinimumMass = 0.0001f;

// A value that is neither Kinematic nor Static, even one outside the enum, gives a dynamic body.
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The last step's contact records are made on demand; they must be made before the body changes.
void Preserve(const Rigidbody2D& body) {
    // Does nothing without a body, so it may be called ahead of the caller's own body check.
    if (body.HasSimulationBody()) World().PreserveSnapshot();
}

std::string_view ObjectName(const Component& component) {
    return component.gameObject() ? std::string_view(component.gameObject()->name()) : std::string_view("?");
}

} // namespace

// Puts the explicit mass on a dynamic body and does nothing for other types. It has to run again
// whenever Box2D has reset the mass data, or the mass from the fixture densities would stay in
// force.
void BodyState::ApplyMass() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // The shapes at unit density give the centre and the shape of the inertia; the explicit mass
    // then scales the inertia, so a circle of radius r gets m * r^2 / 2.
    float shapeMass = 0.0f;
    b2Vec2 shapeCenter(0.0f, 0.0f);
    float shapeInertia = 0.0f; // about the body origin
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Triggers add neither mass nor inertia and do not shift the centre.
        if (fixture->IsSensor()) continue;
        b2MassData data;
        fixture->GetShape()->ComputeMass(&data, 1.0f);
        shapeMass += data.mass;
        // A mass-weighted sum for now; it becomes the centre once divided by the total mass below.
        shapeCenter += data.mass * data.center;
        shapeInertia += data.I;
    }
    float mass = owner->_mass;
    float centralInertia = 0.0f;
    // Without a solid shape this is skipped, which avoids dividing by zero and leaves the centre
    // at the body origin and the inertia at zero.
    if (shapeMass > 0.0f) {
        shapeCenter *= 1.0f / shapeMass;
        // Moves the inertia from the body origin to the shapes' centre, then scales it to the real
        // mass. A unit square centred at (2, 0) has mass 1 and inertia 1/6 + 4 about the origin;
        // taking off 1 * 4 leaves 1/6, and a mass of 3 makes it 0.5.
        centralInertia = (shapeInertia - shapeMass * b2Dot(shapeCenter, shapeCenter)) * (mass / shapeMass);
    }
    b2MassData data;
    data.mass = mass;
    // An explicit centre changes where the mass sits but not the inertia about it. With the 0.5
    // above, mass 3 and centre (2, 0), the value passed on is 0.5 + 3 * 4 = 12.5, from which Box2D
    // takes the 12 off again.
    data.center = owner->_hasCenterOfMass ? ToB2(owner->_centerOfMass) : shapeCenter;
    // Box2D takes the inertia about the origin; zero means the body does not turn.
    data.I = centralInertia > 0.0f ? centralInertia + mass * b2Dot(data.center, data.center) : 0.0f;
    body->SetMassData(&data);
}

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::Rigidbody2D(const Rigidbody2D&) = default;

Rigidbody2D::~Rigidbody2D() {
    // Normally OnDestroy has removed the body; this covers objects torn down without hooks.
    if (_state && _state->body && PhysicsWorld::Exists()) {
        // The Exists check above keeps a late teardown from reaching for a world that has already
        // gone.
        auto& world = World();
        // Loops over a copy, so detaching may change the original list.
        for (Collider2D* collider : std::vector<Collider2D*>(_state->colliders)) world.DetachCollider(*collider, true);
        world.registry.CancelMove(*_state);
        world.registry.RemoveBody(*_state);
        world.world->DestroyBody(_state->body);
        _state->body = nullptr;
    }
}

bool Rigidbody2D::HasSimulationBody() const { return _state && _state->body; }

bool Rigidbody2D::CheckFinite(std::string_view what, Vector2 value) const {
    if (physics_detail::Finite(value)) return true;
    Log::Error("Rigidbody2D on '{}': {} ({}, {}) is not finite; ignored", ObjectName(*this), what, value.x, value.y);
    return false;
}

// The limit holds for each axis and not for the length: with a limit of 100, (100, 100) passes and
// (101, 0) is refused.
bool Rigidbody2D::CheckInRange(std::string_view what, Vector2 value, float limit) const {
    if (!CheckFinite(what, value)) return false;
    if (std::fabs(value.x) <= limit && std::fabs(value.y) <= limit) return true;
    Log::Error("Rigidbody2D on '{}': {} ({}, {}) is beyond {}; ignored", ObjectName(*this), what, value.x, value.y,
               limit);
    return false;
}

bool Rigidbody2D::CheckFinite(std::string_view what, float value) const {
    if (physics_detail::Finite(value)) return true;
    Log::Error("Rigidbody2D on '{}': {} {} is not finite; ignored", ObjectName(*this), what, value);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Rigidbody2D::OnEnable() {
    auto& world = World();
    // Made once and kept through disabling, so a later OnEnable finds the old body and takes the
    // second branch.
    if (!_state) _state = std::make_unique<BodyState>(*this);
    Transform& t = *transform();
    _state->transform = &t;
    if (!_state->body) {
        Vector3 position = t.position();
        b2BodyDef def;
        def.type = ToB2(_bodyType);
        def.position.Set(position.x, position.y);
        def.angle = physics_detail::TransformAngleZ(t);
        def.linearDamping = _drag;
        def.angularDamping = _angularDrag;
        def.gravityScale = _gravityScale;
        def.fixedRotation = _freezeRotation;
        def.bullet = _isBullet;
        def.enabled = _simulated;
        // Box2D keeps this raw pointer, so the state must stay at its address for as long as the
        // body exists.
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(_state.get());
        _state->body = world.world->CreateBody(&def);
        world.registry.AddBody(*_state);
        // The new body has no fixtures yet, so this sets the mass with zero inertia.
        _state->ApplyMass();
    } else {
        // Back into the simulation where the transform is now.
        world.PreserveSnapshot();
        // Done while the body is still disabled, so it does not come back into collision detection
        // at its old place.
        world.TeleportFromTransform(*_state);
        _state->body->SetEnabled(_simulated);
    }
    // Marks the present placement as already taken over; otherwise the next SyncTransforms could
    // see it as a fresh write and teleport the body again.
    _state->syncedVersion = t.WorldVersion();
    _state->poseDirty = false;
    // Colliders below that were waiting on a body further up (or on none) come to this one.
    for (Collider2D* collider : gameObject()->GetComponentsInChildren<Collider2D>(false)) {
        if (!collider->IsInWorld() || collider->_state->body == this) continue;
        // Only a collider whose host search ends at this body moves over; one that belongs to
        // another body stays there.
        if (physics_detail::WorldImpl::FindHostBody(*collider->gameObject()) == this) world.ReattachCollider(*collider);
    }
}

void Rigidbody2D::OnDisable() {
    // The body and its attached colliders are kept for the next OnEnable; only its part in the
    // simulation ends.
    if (!_state || !_state->body) return;
    Preserve(*this);
    auto& world = World();
    _state->body->SetEnabled(false);
    // Disabling a Box2D body destroys its contacts, so the epoch of each attached collider moves
    // on with it, as in SetSimulated.
    for (Collider2D* collider : _state->colliders) ++collider->_state->epoch;
    // A move requested before disabling must not be carried out after the body returns.
    world.registry.CancelMove(*_state);
}

void Rigidbody2D::OnDestroy() {
    if (!_state || !_state->body) return;
    Preserve(*this);
    auto& world = World();
    // Colliders that stay behind move to the next body up, or to the shared static body.
    std::vector<Collider2D*> attached = _state->colliders;
    for (Collider2D* collider : attached) {
        world.DetachCollider(*collider, true);
        // Colliders that are being destroyed themselves, or are no longer live, are detached and
        // not given a new host.
        if (collider->IsLive() && !collider->IsDestroying()) world.AttachCollider(*collider);
    }
    world.registry.CancelMove(*_state);
    world.registry.RemoveBody(*_state);
    b2Body* body = _state->body;
    // Cleared before DestroyBody, so code reached through the joints' goodbyes finds
    // HasSimulationBody false and leaves the dying body alone.
    _state->body = nullptr;
    world.world->DestroyBody(body); // joints on it say goodbye and their components go
    _state->contactPoints.clear();
}

// ---------------------------------------------------------------------------------------------
// Settings

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _bodyType) return;
    _bodyType = type;
    if (!HasSimulationBody()) return;
    Preserve(*this);
    _state->body->SetType(ToB2(type));
    // Changing the type makes Box2D recompute the mass from the fixture densities, so the explicit
    // mass is put back.
    _state->ApplyMass();
}

void Rigidbody2D::SetSimulated(bool value) {
    if (value == _simulated) return;
    _simulated = value;
    // A component that is not live already has its body switched off; the stored flag is applied
    // by the next OnEnable.
    if (!HasSimulationBody() || !IsLive()) return;
    Preserve(*this);
    auto& world = World();
    if (value) {
        // The transform may have moved while the body was off, so the pose is taken from it before
        // contacts can form.
        world.TeleportFromTransform(*_state);
        _state->body->SetEnabled(true);
    } else {
        _state->body->SetEnabled(false);
        for (Collider2D* collider : _state->colliders) ++collider->_state->epoch;
        world.registry.CancelMove(*_state);
    }
}

Vector2 Rigidbody2D::position() const {
    // The body's pose wins over the transform, so a SetPosition shows here at once even if the
    // transform has not been written yet.
    if (HasSimulationBody()) return FromB2(_state->body->GetPosition());
    Vector3 p = transform() ? transform()->position() : Vector3();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 value) {
    if (!CheckInRange("position", value, Physics2D::MaxBodyCoordinate)) return;
    if (!HasSimulationBody()) {
        // Without a body the transform takes the value directly, and its z is kept.
        if (Transform* t = transform()) t->SetPosition(Vector3(value.x, value.y, t->position().z));
        return;
    }
    Preserve(*this);
    _state->body->SetTransform(ToB2(value), _state->body->GetAngle());
    // SetTransform does not wake a sleeping body, which would then not react to its new
    // surroundings.
    _state->body->SetAwake(true);
    // The transform is not written here; the flag records that the body's pose has moved ahead of
    // it.
    _state->poseDirty = true;
}

float Rigidbody2D::rotation() const {
    if (HasSimulationBody()) return _state->body->GetAngle() * Mathf::Rad2Deg;
    return transform() ? transform()->eulerAngles().z : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!CheckFinite("rotation", degrees)) return;
    if (!HasSimulationBody()) {
        // This replaces the whole rotation, so a tilt about x or y is lost.
        if (Transform* t = transform()) t->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
        return;
    }
    Preserve(*this);
    _state->body->SetTransform(_state->body->GetPosition(), degrees * Mathf::Deg2Rad);
    _state->body->SetAwake(true);
    _state->poseDirty = true;
}

Vector2 Rigidbody2D::velocity() const {
    return HasSimulationBody() ? FromB2(_state->body->GetLinearVelocity()) : Vector2();
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    if (!CheckInRange("velocity", value, Physics2D::MaxBodySpeed) || !HasSimulationBody()) return;
    b2Body* body = _state->body;
    if (body->GetType() == b2_staticBody) return;
    Preserve(*this);
    body->SetLinearVelocity(ToB2(value));
    // Box2D wakes a body by itself only for a velocity that is not zero; this wakes it for zero as
    // well.
    body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return HasSimulationBody() ? _state->body->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!CheckFinite("angular velocity", degreesPerSecond) || !HasSimulationBody()) return;
    b2Body* body = _state->body;
    if (body->GetType() == b2_staticBody) return;
    Preserve(*this);
    body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    body->SetAwake(true);
}

Vector2 Rigidbody2D::centerOfMass() const {
    // Only a dynamic body carries the centre ApplyMass worked out. For the other types the
    // explicit centre is returned, or zero if none was set.
    if (HasSimulationBody() && _state->body->GetType() == b2_dynamicBody) return FromB2(_state->body->GetLocalCenter());
    return _hasCenterOfMass ? _centerOfMass : Vector2();
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    if (!CheckFinite("centre of mass", local)) return;
    // The flag and not the value marks an explicit centre, so (0, 0) can be one too.
    _hasCenterOfMass = true;
    _centerOfMass = local;
    Preserve(*this);
    if (HasSimulationBody()) _state->ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
    _hasCenterOfMass = false;
    Preserve(*this);
    if (HasSimulationBody()) _state->ApplyMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (HasSimulationBody()) return FromB2(_state->body->GetWorldCenter());
    return position();
}

void Rigidbody2D::SetMass(float value) {
    if (!CheckFinite("mass", value)) return;
    // Too large a mass is refused and the old one stays, whereas zero or less is raised to the
    // minimum: -5 is stored as 0.0001.
    if (value > Physics2D::MaxBodyMass) {
        Log::Error("Rigidbody2D on '{}': mass {} is beyond {}; ignored", ObjectName(*this), value,
                   Physics2D::MaxBodyMass);
        return;
    }
    if (value <= 0.0f) {
        Log::Warning("Rigidbody2D on '{}': mass {} must be above 0; using {}", ObjectName(*this), value, MinimumMass);
        value = MinimumMass;
    }
    _mass = value;
    Preserve(*this);
    if (HasSimulationBody()) _state->ApplyMass();
}

float Rigidbody2D::inertia() const {
    if (!HasSimulationBody() || _state->body->GetType() != b2_dynamicBody) return 0.0f;
    const b2Body* body = _state->body;
    b2Vec2 center = body->GetLocalCenter();
    // GetInertia is about the body origin, so the part due to the centre's distance is taken off.
    // With mass 3, centre (2, 0) and 12.5 about the origin, the result is 12.5 - 3 * 4 = 0.5.
    return body->GetInertia() - body->GetMass() * b2Dot(center, center);
}

void Rigidbody2D::SetDrag(float value) {
    if (!CheckFinite("drag", value)) return;
    if (value < 0.0f) {
        Log::Error("Rigidbody2D on '{}': drag {} must not be negative; ignored", ObjectName(*this), value);
        return;
    }
    _drag = value;
    if (HasSimulationBody()) _state->body->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    if (!CheckFinite("angular drag", value)) return;
    if (value < 0.0f) {
        Log::Error("Rigidbody2D on '{}': angular drag {} must not be negative; ignored", ObjectName(*this), value);
        return;
    }
    _angularDrag = value;
    if (HasSimulationBody()) _state->body->SetAngularDamping(value);
}

void Rigidbody2D::SetGravityScale(float value) {
    if (!CheckFinite("gravity scale", value)) return;
    // Negative values are accepted and make the body fall upward.
    _gravityScale = value;
    if (HasSimulationBody()) {
        _state->body->SetGravityScale(value);
        // A sleeping body is not moved by gravity, so without this the new scale would wait until
        // something else woke it.
        _state->body->SetAwake(true);
    }
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    // Box2D's SetFixedRotation also zeroes the spin, so the current value must not reach it.
    if (value == _freezeRotation) return;
    _freezeRotation = value;
    if (!HasSimulationBody()) return;
    Preserve(*this);
    _state->body->SetFixedRotation(value);
    // SetFixedRotation also makes Box2D recompute the mass data from the densities, so the
    // explicit mass and centre are restored.
    _state->ApplyMass();
}

void Rigidbody2D::SetIsBullet(bool value) {
    _isBullet = value;
    if (HasSimulationBody()) _state->body->SetBullet(value);
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    // Callers may set a material every step; only a change re-mixes the touching contacts.
    if (material == _sharedMaterial) return;
    _sharedMaterial = std::move(material);
    if (!HasSimulationBody()) return;
    auto& world = World();
    // A collider with its own material does not use the body's, so its contacts need no refresh.
    for (Collider2D* collider : _state->colliders)
        if (!collider->sharedMaterial()) world.RefreshMaterial(*collider);
}

// ---------------------------------------------------------------------------------------------
// Forces and moves

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!CheckFinite(mode == ForceMode2D::Force ? "force" : "impulse", force) || !HasSimulationBody()) return;
    b2Body* body = _state->body;
    // A force is gathered by Box2D and acts during the next step, so the velocity is unchanged for
    // now. An impulse changes it at once, which is why only that branch preserves the contact
    // records: on a mass of 2, impulse (4, 0) adds (2, 0) immediately.
    if (mode == ForceMode2D::Force) {
        body->ApplyForceToCenter(ToB2(force), true);
    } else {
        Preserve(*this);
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPosition, ForceMode2D mode) {
    if (!CheckFinite(mode == ForceMode2D::Force ? "force" : "impulse", force) ||
        !CheckFinite("force position", worldPosition) || !HasSimulationBody())
        return;
    b2Body* body = _state->body;
    // Away from the centre of mass, both modes also turn the body. The position is in world space
    // and not relative to the body.
    if (mode == ForceMode2D::Force) {
        body->ApplyForce(ToB2(force), ToB2(worldPosition), true);
    } else {
        Preserve(*this);
        body->ApplyLinearImpulse(ToB2(force), ToB2(worldPosition), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!CheckFinite(mode == ForceMode2D::Force ? "torque" : "angular impulse", torque) || !HasSimulationBody()) return;
    b2Body* body = _state->body;
    if (mode == ForceMode2D::Force) {
        // Passed on without a degree conversion: a torque of 1 on an inertia of 0.5 gives 2
        // radians per second squared.
        body->ApplyTorque(torque, true);
    } else {
        Preserve(*this);
        body->ApplyAngularImpulse(torque, true);
    }
}

void Rigidbody2D::MovePosition(Vector2 target) {
    if (!CheckInRange("move target", target, Physics2D::MaxBodyCoordinate) || !HasSimulationBody()) return;
    _state->hasMoveTarget = true;
    // Only the target is recorded; the body moves in the coming step, and position() keeps the old
    // value until then. A second call before that replaces the first target.
    _state->moveTarget = ToB2(target);
    World().registry.RequestMove(*_state);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!CheckFinite("move rotation", degrees) || !HasSimulationBody()) return;
    // Has its own flag beside the position target, so a move and a turn can be requested for the
    // same step.
    _state->hasRotationTarget = true;
    _state->rotationTarget = degrees * Mathf::Deg2Rad;
    World().registry.RequestMove(*_state);
}

bool Rigidbody2D::IsAwake() const { return HasSimulationBody() && _state->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (HasSimulationBody()) _state->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Putting a Box2D body to sleep also zeroes its velocities, so the records are made first.
    Preserve(*this);
    if (HasSimulationBody()) _state->body->SetAwake(false);
}

// ---------------------------------------------------------------------------------------------
// Contacts and colliders

int Rigidbody2D::GetContacts(std::span<ContactPoint2D> buffer) const {
    if (!HasSimulationBody() || !_state->body->IsEnabled() || !PhysicsWorld::Exists()) return 0;
    auto& world = World();
    if (!world.snapshot.open) return 0;
    world.EnsureSnapshot();
    // The indices in contactPoints belong to the snapshot with this stamp. A different stamp means
    // they were not filled for the current one, so they must not be used to look up its points.
    if (_state->contactStamp != world.snapshot.stamp) return 0;
    int count = 0;
    for (std::uint32_t index : _state->contactPoints) {
        // A full buffer ends the loop, so the result is the number of points written and not the
        // total: 5 points with room for 3 return 3.
        if (static_cast<std::size_t>(count) >= buffer.size()) break;
        const physics_detail::SnapshotPoint& point = world.snapshot.points[index];
        // Tells which side of the pair this body is on, so the point is converted from its point
        // of view.
        int side = world.pairs.pairs[point.pair].body[0] == this ? 0 : 1;
        buffer[static_cast<std::size_t>(count++)] = world.ToContactPoint(point, side);
    }
    return count;
}

std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const {
    // Returns a copy, so the caller can attach or detach colliders while going through it. It is
    // empty before the first OnEnable, and a disabled body still lists its colliders.
    return _state ? _state->colliders : std::vector<Collider2D*>();
}

} // namespace engine
