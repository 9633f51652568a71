/*
 * Turns the hinge settings stored in the component into a Box2D revolute joint and keeps the two
 * in step. Enabling registers the joint state and then builds; disabling destroys the Box2D joint
 * but keeps settings and state for the next enable. Setters that change bodies, anchors or mutual
 * collision go through a rebuild, while limit and motor setters patch the live joint. Angles are
 * stored in degrees and converted to radians where they reach Box2D.
 */
#include "Engine/Physics/HingeJoint2D.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Internal/WorldImpl.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::JointState;
using physics_detail::ToB2;
using physics_detail::World;

namespace {

// Null when there is no state or no live joint, so setters can store a value and skip the world.
// The cast holds because Rebuild creates joints only from a b2RevoluteJointDef.
b2RevoluteJoint* Revolute(const JointState* state) {
    return state && state->joint ? static_cast<b2RevoluteJoint*>(state->joint) : nullptr;
}

} // namespace

HingeJoint2D::HingeJoint2D() = default;

HingeJoint2D::HingeJoint2D(const HingeJoint2D&) = default;

HingeJoint2D::~HingeJoint2D() {
    // The world may be gone before the component, hence the check before World() is used. The
    // registry holds a raw pointer to the state, so the entry has to go before the state is freed.
    if (_state && PhysicsWorld::Exists()) {
        auto& world = World();
        if (_state->joint) world.world->DestroyJoint(_state->joint);
        _state->joint = nullptr;
        world.registry.RemoveJoint(*_state);
    }
}

void HingeJoint2D::RemapRefs(const RefRemap& remap) { remap.Apply(_connectedBody); }

bool HingeJoint2D::IsInWorld() const { return _state && _state->joint; }

void HingeJoint2D::OnEnable() {
    auto& world = World();
    if (!_state) _state = std::make_unique<JointState>();
    // Registration comes first, because Rebuild returns at once for a state that is not marked
    // inWorld.
    world.registry.AddJoint(*this, *_state);
    Rebuild();
}

void HingeJoint2D::OnDisable() {
    if (!_state) return;
    auto& world = World();
    if (_state->joint) world.world->DestroyJoint(_state->joint);
    _state->joint = nullptr;
    _state->pending = false;
    world.registry.RemoveJoint(*_state);
}

// Replaces the Box2D joint with one made from the current settings and the current pose of the
// bodies. Does nothing while the component is not registered, so setters used then only store
// their value. The old joint is destroyed before any check, so an attempt that ends early leaves
// no joint.
void HingeJoint2D::Rebuild() {
    if (!_state || !_state->inWorld) return;
    auto& world = World();
    if (_state->joint) world.world->DestroyJoint(_state->joint);
    _state->joint = nullptr;
    Rigidbody2D* own = gameObject()->GetComponent<Rigidbody2D>();
    Rigidbody2D* other = _connectedBody.get();
    // Bodies that are not in the world yet (later in the component list, or inactive) are waited for.
    if (!own || !own->HasSimulationBody() || (other && !other->HasSimulationBody())) {
        _state->pending = true;
        return;
    }
    _state->pending = false;
    // Box2D needs two different bodies. Pending is already cleared here, so this case is not left
    // marked as waiting.
    if (other == own) {
        Log::Error("HingeJoint2D on '{}': the connected body is the joint's own body; no joint made",
                   gameObject()->name());
        return;
    }
    // Box2D measures the joint angle as B minus A, so with the own body as B a positive angle is
    // its counter-clockwise turn relative to the connected body.
    b2Body* bodyB = own->_state->body;
    b2Body* bodyA = other ? other->_state->body : world.ground;
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorB = ToB2(_anchor);
    if (_autoConfigure) {
        // Goes through world space: an unrotated own body at (2, 0) with anchor (0.5, 0) gives
        // (2.5, 0), which an unrotated connected body at (1, 0) sees as (1.5, 0). The result is
        // stored, so switching auto-configure off later keeps this anchor.
        def.localAnchorA = bodyA->GetLocalPoint(bodyB->GetWorldPoint(def.localAnchorB));
        _connectedAnchor = FromB2(def.localAnchorA);
    } else {
        def.localAnchorA = ToB2(_connectedAnchor);
    }
    // Makes the present pose the zero angle: with the connected body at 10 degrees and the own
    // body at 40, the reference is 30, and an own angle of 55 later reads as 15. Every rebuild
    // restarts this zero, and the limits count from it.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.enableLimit = _useLimits;
    def.lowerAngle = _lowerAngle * Mathf::Deg2Rad;
    def.upperAngle = _upperAngle * Mathf::Deg2Rad;
    def.enableMotor = _useMotor;
    def.motorSpeed = _motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = _maxMotorTorque;
    def.collideConnected = _enableCollision;
    // Leads from the Box2D joint back to this component.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _state->joint = world.world->CreateJoint(&def);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = Ref<Rigidbody2D>(body);
    Rebuild();
}

void HingeJoint2D::SetAnchor(Vector2 value) {
    if (!physics_detail::Finite(value)) {
        Log::Error("HingeJoint2D: anchor ({}, {}) is not finite; ignored", value.x, value.y);
        return;
    }
    _anchor = value;
    Rebuild();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 value) {
    if (!physics_detail::Finite(value)) {
        Log::Error("HingeJoint2D: connected anchor ({}, {}) is not finite; ignored", value.x, value.y);
        return;
    }
    _connectedAnchor = value;
    // With auto-configure on, the stored value has no effect on the joint and the next successful
    // build overwrites it.
    if (!_autoConfigure) Rebuild();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
    _autoConfigure = value;
    Rebuild();
}

void HingeJoint2D::SetEnableCollision(bool value) {
    _enableCollision = value;
    Rebuild();
}

void HingeJoint2D::SetUseLimits(bool value) {
    _useLimits = value;
    // Changed in place, since a rebuild would move the zero angle.
    if (b2RevoluteJoint* joint = Revolute(_state.get())) joint->EnableLimit(value);
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    // Equal limits are accepted and hold the hinge at one angle. A rejected pair changes neither
    // limit.
    if (!physics_detail::Finite(lowerDegrees) || !physics_detail::Finite(upperDegrees) || lowerDegrees > upperDegrees) {
        Log::Error("HingeJoint2D: limits {} to {} must be finite with lower <= upper; ignored", lowerDegrees,
                   upperDegrees);
        return;
    }
    _lowerAngle = lowerDegrees;
    _upperAngle = upperDegrees;
    if (b2RevoluteJoint* joint = Revolute(_state.get()))
        joint->SetLimits(lowerDegrees * Mathf::Deg2Rad, upperDegrees * Mathf::Deg2Rad);
}

void HingeJoint2D::SetUseMotor(bool value) {
    _useMotor = value;
    if (b2RevoluteJoint* joint = Revolute(_state.get())) joint->EnableMotor(value);
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
    if (!physics_detail::Finite(degreesPerSecond)) {
        Log::Error("HingeJoint2D: motor speed {} is not finite; ignored", degreesPerSecond);
        return;
    }
    _motorSpeed = degreesPerSecond;
    if (b2RevoluteJoint* joint = Revolute(_state.get())) joint->SetMotorSpeed(degreesPerSecond * Mathf::Deg2Rad);
}

void HingeJoint2D::SetMaxMotorTorque(float value) {
    if (!physics_detail::Finite(value) || value < 0.0f) {
        Log::Error("HingeJoint2D: motor torque {} must be finite and not negative; ignored", value);
        return;
    }
    _maxMotorTorque = value;
    if (b2RevoluteJoint* joint = Revolute(_state.get())) joint->SetMaxMotorTorque(value);
}

float HingeJoint2D::jointAngle() const {
    const b2RevoluteJoint* joint = Revolute(_state.get());
    return joint ? joint->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

} // namespace engine
