#pragma once

#include "Engine/Physics/Collider2D.h"

namespace engine {

// A circle; the world radius is `radius` times the larger absolute scale axis.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;

    // As configured, not scaled.
    float radius() const { return _radius; }
    // Must be finite and > 0.
    void SetRadius(float value);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
    std::string_view TypeName() const override { return "CircleCollider2D"; }

protected:
    void BuildShapes(ColliderShapeSink& sink) const override;

private:
    float _radius = 0.5f;

    BOOST_DESCRIBE_CLASS(CircleCollider2D, (Collider2D), (), (), (_radius))
};

} // namespace engine
