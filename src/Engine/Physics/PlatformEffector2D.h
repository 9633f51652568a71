#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/Component.h"

namespace engine {
namespace physics_detail {
struct WorldImpl;
}

// Makes the colliders of its object one-way. A contact is switched off for the step unless the
// normal from the surface toward the partner lies within half of `surfaceArc` of the object's up
// direction; a contact that began switched off stays off until it ends, so a body passing up
// through the surface is not pushed out half way.
class PlatformEffector2D final : public Component {
public:
    // Degrees, 0 to 360 (default 180).
    float surfaceArc() const { return _surfaceArc; }
    void SetSurfaceArc(float degrees);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PlatformEffector2D>(*this); }
    std::string_view TypeName() const override { return "PlatformEffector2D"; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::WorldImpl;
    float _surfaceArc = 180.0f;

    BOOST_DESCRIBE_CLASS(PlatformEffector2D, (), (), (), (_surfaceArc))
};

} // namespace engine
