#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Animation/SkeletonPose.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

class SkeletonAnimation;

// Draws the SkeletonAnimation on its own object, posed by that skeleton's animation state at the
// moment of drawing: every slot in draw order shows its attachment, filled in the attachment's
// colour tinted by the slot's, then outlined. Skeleton space is the object's local plane, so the
// transform's rotation, scale and mirroring all apply. Without a skeleton, or one without data,
// nothing is drawn.
class SkeletonRenderer final : public ComponentOf<SkeletonRenderer, Renderer> {
public:
    Bounds bounds() const override;
    void Draw(RenderView& view) const override;
    std::string_view TypeName() const override { return "SkeletonRenderer"; }

    BOOST_DESCRIBE_CLASS(SkeletonRenderer, (Renderer), (), (), ())

private:
    // Poses the skeleton; null when there is nothing to draw.
    const SkeletonData* PoseNow() const;

    // Kept between frames so drawing does not allocate once they have grown.
    mutable SkeletonPose _pose;
    mutable std::vector<Vector2> _pixels;
};

} // namespace engine
