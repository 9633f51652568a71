#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
namespace physics_detail {
struct WorldImpl;
struct JointState;
} // namespace physics_detail

// A revolute joint between the body of its object and `connectedBody` (the world when null).
// Destroying the component removes the joint; when the world removes the joint together with a
// body, the component is destroyed too and its handles read as null after the destroy flush.
class HingeJoint2D final : public Component {
public:
    HingeJoint2D();
    HingeJoint2D(const HingeJoint2D& other);
    ~HingeJoint2D() override;

    const Ref<Rigidbody2D>& connectedBody() const { return _connectedBody; }
    void SetConnectedBody(Rigidbody2D* body);
    // In the own body's space.
    Vector2 anchor() const { return _anchor; }
    void SetAnchor(Vector2 value);
    // In the connected body's space, or a world point when there is none.
    Vector2 connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 value);
    // When set (the default), the connected anchor is placed on the anchor when the joint is made.
    bool autoConfigureConnectedAnchor() const { return _autoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool value);
    // Whether the two joined bodies collide with each other (default false).
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool value);

    // Degrees, relative to the angle between the bodies when the joint was made.
    bool useLimits() const { return _useLimits; }
    void SetUseLimits(bool value);
    float lowerAngle() const { return _lowerAngle; }
    float upperAngle() const { return _upperAngle; }
    void SetLimits(float lowerDegrees, float upperDegrees);

    bool useMotor() const { return _useMotor; }
    void SetUseMotor(bool value);
    // Degrees per second.
    float motorSpeed() const { return _motorSpeed; }
    void SetMotorSpeed(float degreesPerSecond);
    // N*m.
    float maxMotorTorque() const { return _maxMotorTorque; }
    void SetMaxMotorTorque(float value);

    // Degrees between the bodies relative to the start; 0 while the joint is not in the world.
    float jointAngle() const;
    bool IsInWorld() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<HingeJoint2D>(*this); }
    void RemapRefs(const RefRemap& remap) override;
    std::string_view TypeName() const override { return "HingeJoint2D"; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct physics_detail::WorldImpl;
    void Rebuild();

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _autoConfigure = true;
    bool _enableCollision = false;
    bool _useLimits = false;
    float _lowerAngle = 0.0f;
    float _upperAngle = 359.0f;
    bool _useMotor = false;
    float _motorSpeed = 0.0f;
    float _maxMotorTorque = 10000.0f;
    // Its joint in the world: a copy makes its own.
    NotCopied<std::unique_ptr<physics_detail::JointState>> _state;

    BOOST_DESCRIBE_CLASS(HingeJoint2D, (), (), (),
                         (_connectedBody, _anchor, _connectedAnchor, _autoConfigure, _enableCollision, _useLimits,
                          _lowerAngle, _upperAngle, _useMotor, _motorSpeed, _maxMotorTorque))
};

} // namespace engine
