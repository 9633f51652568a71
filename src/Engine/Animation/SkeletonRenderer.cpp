/*
 * Draws a posed skeleton as flat convex polygons in its object's local plane. Both bounds and Draw
 * pose the skeleton afresh through PoseNow, then take the points of each shown attachment through
 * the bone's matrix and Placement into world space. Neither relies on the other having run, and
 * both overwrite the shared _pose.
 */
#include "Engine/Animation/SkeletonRenderer.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Graphics/RenderView.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"

namespace engine {
namespace {

// The object's local plane in world space; exact for any hierarchy, because TransformPoint is affine.
struct Placement {
    // Declared first because members initialise in declaration order and both axes subtract it.
    Vector3 origin;
    Vector3 axisX;
    Vector3 axisY;

    explicit Placement(const Transform& t)
        : origin(t.TransformPoint(Vector3::zero)),
          axisX(t.TransformPoint(Vector3::right) - origin),
          axisY(t.TransformPoint(Vector3::up) - origin) {}

    Vector3 operator()(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
};

} // namespace

const SkeletonData* SkeletonRenderer::PoseNow() const {
    const SkeletonAnimation* skeleton = GetComponent<SkeletonAnimation>();
    const SkeletonData* data = skeleton ? skeleton->skeletonData.get() : nullptr;
    // A skeleton without slots has nothing to show and is treated like a missing one.
    if (!data || data->Slots().empty()) return nullptr;
    _pose.Pose(*data, skeleton->animationState());
    _pose.UpdateMatrices(*data);
    return data;
}

Bounds SkeletonRenderer::bounds() const {
    const Transform* t = transform();
    const SkeletonData* data = t ? PoseNow() : nullptr;
    if (!data) return Renderer::bounds();
    const Placement place(*t);
    bool any = false;
    // This zero-size box at the object's origin is the result when no slot shows an attachment.
    // Otherwise the first point replaces it, so the origin does not widen the box.
    Bounds box(place(Vector2::zero), Vector3::zero);
    const auto slots = _pose.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].Attachment < 0) continue;
        const BoneMatrix& bone = _pose.Matrices()[static_cast<std::size_t>(data->Slots()[i].Bone)];
        for (Vector2 p : data->Attachments()[static_cast<std::size_t>(slots[i].Attachment)].Points) {
            const Vector3 world = place(bone.Apply(p));
            if (!any) box = Bounds(world, Vector3::zero);
            else box.Encapsulate(world);
            any = true;
        }
    }
    return box;
}

void SkeletonRenderer::Draw(RenderView& view) const {
    const Transform* t = transform();
    const SkeletonData* data = t ? PoseNow() : nullptr;
    if (!data) return;
    const Placement place(*t);
    // One scale, taken at the object's origin, serves the whole skeleton: a 0.05 outline at 100
    // pixels per unit is 5 pixels wide on every bone.
    const float pixelsPerUnit = view.PixelsPerUnit(view.Distance(place.origin));
    const auto slots = _pose.Slots();
    const auto matrices = _pose.Matrices();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& slot = slots[i];
        if (slot.Attachment < 0) continue;
        const SkeletonAttachment& attachment = data->Attachments()[static_cast<std::size_t>(slot.Attachment)];
        const BoneMatrix& bone = matrices[static_cast<std::size_t>(data->Slots()[i].Bone)];
        _pixels.resize(attachment.Points.size());
        bool seen = true;
        for (std::size_t k = 0; k < _pixels.size() && seen; ++k)
            seen = view.ToImage(place(bone.Apply(attachment.Points[k])), _pixels[k]);
        // A single point that ToImage rejects drops the whole attachment, since the loop stops
        // there and the later pixels are not computed.
        if (!seen) continue;
        const Color fill = attachment.Fill * slot.Tint;
        if (fill.a > 0.0f) view.raster().FillConvexPolygon(_pixels, fill);
        const Color outline = attachment.OutlineColor * slot.Tint;
        const float width = attachment.OutlineWidth * pixelsPerUnit;
        if (width > 0.0f && outline.a > 0.0f) {
            // The modulo closes the outline: with four points the last line runs from point 3 back
            // to 0.
            for (std::size_t k = 0; k < _pixels.size(); ++k)
                view.raster().DrawLine(_pixels[k], _pixels[(k + 1) % _pixels.size()], width, outline, LineCap::Round);
        }
    }
}

} // namespace engine
