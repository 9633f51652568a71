#pragma once

#include "Engine/Physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's space, scaled per axis.
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    Vector2 size() const { return _size; }
    // Both sides must be finite and > 0.
    void SetSize(Vector2 value);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
    std::string_view TypeName() const override { return "BoxCollider2D"; }

protected:
    void BuildShapes(ColliderShapeSink& sink) const override;

private:
    Vector2 _size{1.0f, 1.0f};

    BOOST_DESCRIBE_CLASS(BoxCollider2D, (Collider2D), (), (), (_size))
};

} // namespace engine
