#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Physics/ContactPoint2D.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace engine {

class Collider2D;
class PhysicsMaterial2D;
class PhysicsWorld;
namespace physics_detail {
struct WorldImpl;
struct BodyRegistry;
struct CallbackDispatcher;
struct BodyState;
} // namespace physics_detail

// A 2D rigid body. It owns its object's world placement: after each step the pose is written to
// the transform, and a write to the transform (or an ancestor's) teleports the body at the next
// sync. Angles are degrees, angular velocities degrees per second (counter-clockwise positive).
// Non-finite values are logged and ignored.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    // Copies the authored settings; the copy has no simulation state of its own yet.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    // Static zeroes the velocities; kinematic keeps them. Reapplies the explicit mass.
    void SetBodyType(RigidbodyType2D type);
    bool simulated() const { return _simulated; }
    // A body that is not simulated does not move, has no contacts and is not hit by queries.
    void SetSimulated(bool value);

    // The body origin (the object's position), not the centre of mass. Setting teleports at once.
    Vector2 position() const;
    void SetPosition(Vector2 value);
    // Degrees, unbounded: 370 stays 370. Setting teleports at once.
    float rotation() const;
    void SetRotation(float degrees);

    Vector2 velocity() const;
    // Replaces the velocity at once and wakes the body.
    void SetVelocity(Vector2 value);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Local centre of mass: from the shapes unless set.
    Vector2 centerOfMass() const;
    void SetCenterOfMass(Vector2 local);
    // Back to the centre of the shapes.
    void ResetCenterOfMass();
    Vector2 worldCenterOfMass() const;

    // Set explicitly (default 1) and kept when shapes change; values <= 0 become 0.0001.
    float mass() const { return _mass; }
    void SetMass(float value);
    // About the centre of mass: the shapes' inertia at uniform density scaled to the mass.
    float inertia() const;

    // Each step v <- v / (1 + dt * drag) and w <- w / (1 + dt * angularDrag).
    float drag() const { return _drag; }
    void SetDrag(float value);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float value);
    bool freezeRotation() const { return _freezeRotation; }
    // Setting the value it already has does nothing (freezing also stops the spin).
    void SetFreezeRotation(bool value);
    bool isBullet() const { return _isBullet; }
    void SetIsBullet(bool value);

    // Applies to the body's colliders that have no material of their own; their touching contacts
    // are mixed again at once. Setting the material it already has does nothing.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    // Force: acts at the centre of mass during the coming step. Impulse: at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPosition, ForceMode2D mode = ForceMode2D::Force);
    // Torque in N*m (Force) or angular impulse in N*m*s (Impulse), radian based.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The body arrives exactly at the target at the end of the next step, pushing what it meets;
    // its velocity is then given back. The last request before a step wins.
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    // The contact points of the last simulation step, oldest contact first, up to the buffer's
    // size; returns the count. None while the body is not simulated.
    int GetContacts(std::span<ContactPoint2D> buffer) const;
    // Colliders attached to this body, in attachment order.
    std::vector<Collider2D*> GetAttachedColliders() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody2D>(*this); }
    std::string_view TypeName() const override { return "Rigidbody2D"; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // True while the body is part of the world (created and its object active).
    bool HasSimulationBody() const;

private:
    friend class PhysicsWorld;
    friend struct physics_detail::WorldImpl;
    friend struct physics_detail::BodyRegistry;
    friend struct physics_detail::CallbackDispatcher;
    friend class Collider2D;
    friend class HingeJoint2D;
    friend struct physics_detail::BodyState;

    bool CheckFinite(std::string_view what, Vector2 value) const;
    bool CheckFinite(std::string_view what, float value) const;
    // CheckFinite, and each axis within `limit`.
    bool CheckInRange(std::string_view what, Vector2 value, float limit) const;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _gravityScale = 1.0f;
    bool _freezeRotation = false;
    bool _isBullet = false;
    bool _hasCenterOfMass = false;
    Vector2 _centerOfMass;
    std::shared_ptr<PhysicsMaterial2D> _sharedMaterial;
    // Its place in the world: a copy joins the world afresh.
    NotCopied<std::unique_ptr<physics_detail::BodyState>> _state;

    BOOST_DESCRIBE_CLASS(Rigidbody2D, (), (), (),
                         (_bodyType, _simulated, _mass, _drag, _angularDrag, _gravityScale, _freezeRotation, _isBullet,
                          _hasCenterOfMass, _centerOfMass, _sharedMaterial))
};

} // namespace engine
