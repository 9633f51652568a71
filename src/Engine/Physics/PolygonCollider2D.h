#pragma once

#include <span>
#include <vector>

#include "Engine/Physics/Collider2D.h"

namespace engine {

// One or more closed outlines, each solid (paths are not holes). Outlines may be concave and of
// either winding; they are split into convex pieces. A self-intersecting outline is logged and
// left out.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();
    PolygonCollider2D(const PolygonCollider2D& other) = default;

    int pathCount() const { return static_cast<int>(_paths.size()); }
    // Empty for an index out of range.
    std::span<const Vector2> GetPath(int index) const;
    // Index pathCount() appends a path.
    void SetPath(int index, std::span<const Vector2> points);
    void SetPathCount(int count);
    // One path.
    void SetPoints(std::span<const Vector2> points);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PolygonCollider2D>(*this); }
    std::string_view TypeName() const override { return "PolygonCollider2D"; }

protected:
    void BuildShapes(ColliderShapeSink& sink) const override;

private:
    std::vector<std::vector<Vector2>> _paths;

    BOOST_DESCRIBE_CLASS(PolygonCollider2D, (Collider2D), (), (), (_paths))
};

} // namespace engine
