#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <span>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"

namespace engine {

class PhysicsMaterial2D;
class PhysicsWorld;
class PlatformEffector2D;
class Rigidbody2D;
namespace physics_detail {
struct WorldImpl;
struct BodyRegistry;
struct CallbackDispatcher;
struct ColliderState;
class FixtureBuilder;
} // namespace physics_detail

// Receives a collider's shapes in its object's own space (offset applied, scale not yet).
class ColliderShapeSink {
public:
    virtual void AddCircle(Vector2 center, float radius) = 0;
    // A convex outline of 3 to 8 points.
    virtual void AddPolygon(std::span<const Vector2> points) = 0;
    // An open chain of segments; both sides collide and seams do not catch.
    virtual void AddChain(std::span<const Vector2> points) = 0;

protected:
    ~ColliderShapeSink() = default;
};

// Base of the 2D colliders. A collider attaches to the nearest Rigidbody2D on its object or an
// ancestor; without one it sits on the world's shared static body and reports no body. Its
// shapes are built in the body's frame from the object's placement relative to the body, with
// the world scale applied. A disabled collider takes no part in contacts, triggers or queries.
class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool IsEnabledFlag() const override { return _enabled; }

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value);
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 value);
    // Null: the body's material, else the project default.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    // Null for a collider without a body.
    Rigidbody2D* attachedRigidbody() const;
    // Tight world box of the shapes (no contact skin); empty while the collider is not in the world.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // True while the collider has shapes in the world.
    bool IsInWorld() const;

    // Where the shape was authored: the content file and the JSON path of its shape field, so a
    // shape that the object's scale makes unusable is reported there and not only by object.
    void SetContentOrigin(std::string source, std::string fieldPath);

protected:
    // Subclasses describe their shapes; called whenever the shapes are (re)built.
    virtual void BuildShapes(ColliderShapeSink& sink) const = 0;
    // Subclasses call this after a change of their shape settings.
    void ShapeChanged();
    // Logs a rejected setting in one style for every collider.
    void ReportBadValue(std::string_view what) const;
    // A shape left out when it is built: at its content origin when it has one.
    void ReportShapeFault(std::string_view what) const;

private:
    friend class PhysicsWorld;
    friend struct physics_detail::WorldImpl;
    friend struct physics_detail::BodyRegistry;
    friend struct physics_detail::CallbackDispatcher;
    friend class Rigidbody2D;
    friend class PlatformEffector2D;
    friend class physics_detail::FixtureBuilder;
    friend struct physics_detail::ColliderState;

    bool _enabled = true;
    bool _isTrigger = false;
    Vector2 _offset;
    std::shared_ptr<PhysicsMaterial2D> _sharedMaterial;
    std::string _originSource;
    std::string _originField;
    // Its shapes in the world: a copy builds its own.
    NotCopied<std::unique_ptr<physics_detail::ColliderState>> _state;

    BOOST_DESCRIBE_CLASS(Collider2D, (), (), (),
                         (_enabled, _isTrigger, _offset, _sharedMaterial, _originSource, _originField))
};

} // namespace engine
