#pragma once

#include <span>
#include <vector>

#include "Engine/Animation/SkeletonData.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

namespace engine {

class AnimationState;
class TrackEntry;

// A bone's pose relative to its parent, as in SkeletonBone.
struct BonePose {
    float X = 0.0f;
    float Y = 0.0f;
    float Rotation = 0.0f;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
};

struct SlotPose {
    Color Tint = Color::white;
    int Attachment = -1;
};

// The affine map of a bone's space into the skeleton's: (x, y) -> (A x + B y + X, C x + D y + Y).
struct BoneMatrix {
    float A = 1.0f, B = 0.0f, C = 0.0f, D = 1.0f, X = 0.0f, Y = 0.0f;
    Vector2 Apply(Vector2 p) const { return {A * p.x + B * p.y + X, C * p.x + D * p.y + Y}; }
};

// The pose of one skeleton. Its buffers are kept between poses, so posing the same skeleton
// frame after frame does not allocate.
class SkeletonPose {
public:
    // The data's setup pose.
    void SetToSetup(const SkeletonData& data);
    // Samples `clip` at `time` seconds into it over the current pose: keyed values replace what is
    // there, the rest stays. A timeline holds its last key's value after it and leaves the value
    // alone before its first key.
    void Apply(const SkeletonData& data, const SkeletonClip& clip, float time);
    // The setup pose with every track's current entry applied over the tracks below it. While an
    // entry is mixing in, the result goes from the pose of the entry it replaced to its own over its
    // mix duration: linearly for numbers and colours, the short way round for rotations, and at
    // the halfway point for attachments.
    void Pose(const SkeletonData& data, const AnimationState& state);
    // Each bone's map into skeleton space, from the current bone poses.
    void UpdateMatrices(const SkeletonData& data);

    std::span<const BonePose> Bones() const { return _bones; }
    std::span<const SlotPose> Slots() const { return _slots; }
    std::span<const BoneMatrix> Matrices() const { return _matrices; }

    // Where in its animation an entry is: its track time, wrapped for a looping entry and held at
    // the end for one that does not loop.
    static float AnimationTime(const TrackEntry& entry);

private:
    std::vector<BonePose> _bones;
    std::vector<SlotPose> _slots;
    std::vector<BoneMatrix> _matrices;
    // The pose of an entry mixing out.
    std::vector<BonePose> _fromBones;
    std::vector<SlotPose> _fromSlots;
};

} // namespace engine
