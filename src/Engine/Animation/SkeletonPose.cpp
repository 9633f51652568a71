/*
 * Samples animations into bone and slot poses and turns the bones into matrices. Pose starts from
 * the setup pose and lays each track's current entry over the result in ascending track order;
 * Apply reads the keys, and the two mix functions blend while an entry fades in. Apply writes to
 * _bones and _slots alone, so a fade swaps the scratch buffers into their place. UpdateMatrices
 * works from whatever pose stands in _bones, so it has to run after Pose for the matrices to
 * match.
 */
#include "Engine/Animation/SkeletonPose.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/TrackEntry.h"

namespace engine {
namespace {

// The keys around `time`: the last key at or before it and how far it is towards the next one
// (0 for a stepped key or after the last). Null before the first key.
template <class Key>
std::pair<const Key*, const Key*> Around(const std::vector<Key>& keys, float time, float& fraction) {
    fraction = 0.0f;
    // The binary search needs keys in ascending time order. A key at exactly `time` counts as
    // reached, and of several keys at one time the last wins.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.Time; });
    if (next == keys.begin()) return {nullptr, nullptr};
    const Key& before = *(next - 1);
    if (next == keys.end()) return {&before, &before};
    if constexpr (requires { before.Curve; }) {
        if (before.Curve == KeyCurve::Stepped) return {&before, &before};
        // With keys at 1 s and 3 s, time 1.5 gives 0.5 / 2 = 0.25.
        const float span = next->Time - before.Time;
        fraction = span > 0.0f ? (time - before.Time) / span : 1.0f;
    }
    return {&before, &*next};
}

// Blends in place: `to` comes in as the incoming pose and leaves as the mix. `from` needs at least
// as many elements, because the loop runs over the size of `to`.
void MixBones(std::span<const BonePose> from, std::span<BonePose> to, float alpha) {
    for (std::size_t i = 0; i < to.size(); ++i) {
        BonePose& b = to[i];
        const BonePose& a = from[i];
        b.X = Mathf::LerpUnclamped(a.X, b.X, alpha);
        b.Y = Mathf::LerpUnclamped(a.Y, b.Y, alpha);
        // From 350 to 10 degrees at alpha 0.5 this gives 350 + 20 * 0.5 = 360, where a plain lerp
        // would swing through 180.
        b.Rotation = a.Rotation + Mathf::DeltaAngle(a.Rotation, b.Rotation) * alpha;
        b.ScaleX = Mathf::LerpUnclamped(a.ScaleX, b.ScaleX, alpha);
        b.ScaleY = Mathf::LerpUnclamped(a.ScaleY, b.ScaleY, alpha);
    }
}

void MixSlots(std::span<const SlotPose> from, std::span<SlotPose> to, float alpha) {
    for (std::size_t i = 0; i < to.size(); ++i) {
        to[i].Tint = Color::LerpUnclamped(from[i].Tint, to[i].Tint, alpha);
        // At exactly 0.5 the incoming attachment already shows.
        if (alpha < 0.5f) to[i].Attachment = from[i].Attachment;
    }
}

} // namespace

float SkeletonPose::AnimationTime(const TrackEntry& entry) {
    const float duration = entry.Animation().Duration;
    const float time = entry.TrackTime();
    // The negated test catches a NaN duration as well as zero, for which fmod would return NaN.
    if (!(duration > 0.0f)) return 0.0f;
    // In a 2 s loop, track time 5 gives 1 and exactly 2 gives 0.
    if (entry.Loop) return std::fmod(time, duration);
    return std::min(time, duration);
}

void SkeletonPose::SetToSetup(const SkeletonData& data) {
    _bones.resize(data.Bones().size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const SkeletonBone& bone = data.Bones()[i];
        _bones[i] = {bone.X, bone.Y, bone.Rotation, bone.ScaleX, bone.ScaleY};
    }
    _slots.resize(data.Slots().size());
    for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i] = {data.Slots()[i].Tint, data.Slots()[i].Attachment};
}

void SkeletonPose::Apply(const SkeletonData& data, const SkeletonClip& clip, float time) {
    // An entry may outlive a change of its skeleton's data: keys that name bones, slots or
    // attachments the pose does not have are passed over.
    const auto& setup = data.Bones();
    const std::size_t bones = std::min(_bones.size(), setup.size());
    float f = 0.0f;
    for (const BoneTimeline& timeline : clip.Bones) {
        // A negative index becomes a huge unsigned value, so the single bounds check below rejects
        // it too.
        const auto bone = static_cast<std::size_t>(timeline.Bone);
        if (bone >= bones || timeline.Keys.empty()) continue;
        auto [a, b] = Around(timeline.Keys, time, f);
        if (!a) continue;
        const float x = Mathf::LerpUnclamped(a->X, b->X, f);
        const float y = Mathf::LerpUnclamped(a->Y, b->Y, f);
        BonePose& pose = _bones[bone];
        switch (timeline.Property) {
            case BoneProperty::Rotate:
                // Built on the setup value, not the current one, so a higher track replaces a
                // lower one's rotation: setup 30 with key 15 gives 45 whatever was there. Degrees
                // between keys are interpolated as plain numbers, so keys 0 and 360 make a full
                // turn.
                pose.Rotation = setup[bone].Rotation + x;
                break;
            case BoneProperty::Translate:
                pose.X = setup[bone].X + x;
                pose.Y = setup[bone].Y + y;
                break;
            case BoneProperty::Scale:
                pose.ScaleX = setup[bone].ScaleX * x;
                pose.ScaleY = setup[bone].ScaleY * y;
                break;
        }
    }
    for (const SlotColorTimeline& timeline : clip.SlotColors) {
        const auto slot = static_cast<std::size_t>(timeline.Slot);
        if (slot >= _slots.size() || timeline.Keys.empty()) continue;
        auto [a, b] = Around(timeline.Keys, time, f);
        if (!a) continue;
        _slots[slot].Tint = Color::LerpUnclamped(a->Value, b->Value, f);
    }
    const auto attachments = static_cast<int>(data.Attachments().size());
    for (const SlotAttachmentTimeline& timeline : clip.SlotAttachments) {
        const auto slot = static_cast<std::size_t>(timeline.Slot);
        if (slot >= _slots.size() || timeline.Keys.empty()) continue;
        auto [a, b] = Around(timeline.Keys, time, f);
        if (!a) continue;
        // An index past the data's attachments hides the slot; -1 passes through unchanged.
        _slots[slot].Attachment = a->Attachment < attachments ? a->Attachment : -1;
    }
}

void SkeletonPose::Pose(const SkeletonData& data, const AnimationState& state) {
    SetToSetup(data);
    for (int track = 0; track < AnimationState::MaxTracks; ++track) {
        const TrackEntryRef entry = state.GetCurrent(track);
        if (!entry) continue;
        const TrackEntry* from = entry->MixingFrom().get();
        // A zero mix duration counts as a finished fade and avoids the division.
        const float alpha = entry->MixDuration > 0.0f ? Mathf::Clamp01(entry->MixTime() / entry->MixDuration) : 1.0f;
        if (from && alpha < 1.0f) {
            // The pose beneath, with the outgoing entry on it; then the incoming one, and between.
            _fromBones.assign(_bones.begin(), _bones.end());
            _fromSlots.assign(_slots.begin(), _slots.end());
            // Swapping exchanges storage without copying elements. After the second swap
            // _fromBones holds the outgoing pose and _bones the pose beneath again, so a property
            // that only the outgoing animation keys fades back to what the lower tracks left.
            std::swap(_fromBones, _bones);
            std::swap(_fromSlots, _slots);
            Apply(data, from->Animation(), AnimationTime(*from));
            std::swap(_fromBones, _bones);
            std::swap(_fromSlots, _slots);
            Apply(data, entry->Animation(), AnimationTime(*entry));
            MixBones(_fromBones, _bones, alpha);
            MixSlots(_fromSlots, _slots, alpha);
        } else {
            Apply(data, entry->Animation(), AnimationTime(*entry));
        }
    }
}

void SkeletonPose::UpdateMatrices(const SkeletonData& data) {
    const auto& bones = data.Bones();
    _matrices.resize(_bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BonePose& p = _bones[i];
        const float radians = p.Rotation * Mathf::Deg2Rad;
        const float c = Mathf::Cos(radians);
        const float s = Mathf::Sin(radians);
        const BoneMatrix local{c * p.ScaleX, -s * p.ScaleY, s * p.ScaleX, c * p.ScaleY, p.X, p.Y};
        const int parent = i < bones.size() ? bones[i].Parent : -1;
        // The parent's matrix is read from this same pass, so it must come earlier in the list; a
        // bone with any other parent index is treated as a root.
        if (parent < 0 || static_cast<std::size_t>(parent) >= i) {
            _matrices[i] = local;
            continue;
        }
        const BoneMatrix& m = _matrices[static_cast<std::size_t>(parent)];
        // Parent times local: under an unscaled root at (10, 0) turned 90 degrees, a child at (5,
        // 0) lands at (10, 5).
        _matrices[i] = {m.A * local.A + m.B * local.C,       m.A * local.B + m.B * local.D,
                        m.C * local.A + m.D * local.C,       m.C * local.B + m.D * local.D,
                        m.A * local.X + m.B * local.Y + m.X, m.C * local.X + m.D * local.Y + m.Y};
    }
}

} // namespace engine
