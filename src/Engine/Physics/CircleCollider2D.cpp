/*
 * Checks a circle's radius and hands it unscaled to the shape sink.
 */
#include "Engine/Physics/CircleCollider2D.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    // NaN passes the `<= 0` comparison as false, so the finite test must catch it.
    if (!std::isfinite(value) || value <= 0.0f) {
        ReportBadValue(fmt::format("radius {} must be finite and above 0; ignored", value));
        return;
    }
    _radius = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ColliderShapeSink& sink) const { sink.AddCircle(offset(), _radius); }

} // namespace engine
