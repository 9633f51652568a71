#pragma once

#include <span>
#include <vector>

#include "Engine/Physics/Collider2D.h"

namespace engine {

// An open line of segments that collides on both sides; bodies slide and roll across the joints
// between segments without catching on them.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();
    EdgeCollider2D(const EdgeCollider2D& other) = default;

    std::span<const Vector2> points() const { return _points; }
    // At least two distinct points.
    void SetPoints(std::span<const Vector2> points);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<EdgeCollider2D>(*this); }
    std::string_view TypeName() const override { return "EdgeCollider2D"; }

protected:
    void BuildShapes(ColliderShapeSink& sink) const override;

private:
    std::vector<Vector2> _points;

    BOOST_DESCRIBE_CLASS(EdgeCollider2D, (Collider2D), (), (), (_points))
};

} // namespace engine
