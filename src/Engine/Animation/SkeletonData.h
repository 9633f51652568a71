#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/Assets.h"

namespace engine {

// A named moment of a skeleton animation, in seconds from the animation's start.
struct SkeletonEvent {
    std::string Name;
    float Time = 0.0f;
};

// A bone's setup pose relative to its parent (or to the skeleton's object for a root bone).
// Rotation is in degrees, counter-clockwise.
struct SkeletonBone {
    std::string Name;
    int Parent = -1; // index of an earlier bone, or -1
    float X = 0.0f;
    float Y = 0.0f;
    float Rotation = 0.0f;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
};

// A place in the draw order, on a bone, showing at most one attachment in a colour that tints it.
struct SkeletonSlot {
    std::string Name;
    int Bone = 0;
    Color Tint = Color::white;
    int Attachment = -1; // index into the attachments, -1 for none
};

enum class AttachmentShape { Circle, Ellipse, Box, Polygon };

// A flat shape drawn on its slot's bone. Circles, ellipses and boxes are turned into their
// outline when read, so every attachment is a convex polygon in bone space.
struct SkeletonAttachment {
    std::string Name;
    int Slot = 0;
    AttachmentShape Shape = AttachmentShape::Polygon;
    std::vector<Vector2> Points;
    Color Fill = Color::white;
    Color OutlineColor = Color::black;
    float OutlineWidth = 0.0f; // world units; 0 draws no outline
};

enum class KeyCurve { Linear, Stepped };

// Rotation keys use X alone (degrees added to the setup rotation); translation keys are added to
// the setup position; scale keys multiply the setup scale.
enum class BoneProperty { Rotate, Translate, Scale };

struct BoneKey {
    float Time = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    // How the value goes on to the next key.
    KeyCurve Curve = KeyCurve::Linear;
};

struct BoneTimeline {
    int Bone = 0;
    BoneProperty Property = BoneProperty::Rotate;
    std::vector<BoneKey> Keys; // in time order
};

struct ColorKey {
    float Time = 0.0f;
    Color Value = Color::white;
    KeyCurve Curve = KeyCurve::Linear;
};

struct SlotColorTimeline {
    int Slot = 0;
    std::vector<ColorKey> Keys;
};

// Attachment changes are always stepped.
struct AttachmentKey {
    float Time = 0.0f;
    int Attachment = -1;
};

struct SlotAttachmentTimeline {
    int Slot = 0;
    std::vector<AttachmentKey> Keys;
};

// One animation of a skeleton: its length, its events sorted by time and the keys it poses the
// skeleton with. An animation without keys still runs for its events and its duration.
struct SkeletonClip {
    std::string Name;
    float Duration = 0.0f;
    std::vector<SkeletonEvent> Events;
    std::vector<BoneTimeline> Bones;
    std::vector<SlotColorTimeline> SlotColors;
    std::vector<SlotAttachmentTimeline> SlotAttachments;
};

// A skeleton definition (data asset class "SkeletonData"); the format is described in
// docs/skeletons.md. defaultMix (seconds, 0 unless given) is the cross-fade every new entry starts
// with. A file with any problem (a missing or repeated name, a negative or non-finite number, an
// unknown bone, slot or attachment, a key or event outside its animation) is reported with the
// file and the JSON path and gives an empty skeleton: nothing of it is half used.
class SkeletonData : public DataAsset {
public:
    float DefaultMix() const { return _defaultMix; }
    // Null when the skeleton has no animation of that exact name.
    std::shared_ptr<const SkeletonClip> FindAnimation(std::string_view name) const;
    const std::vector<std::shared_ptr<const SkeletonClip>>& Animations() const { return _animations; }

    const std::vector<SkeletonBone>& Bones() const { return _bones; }
    const std::vector<SkeletonSlot>& Slots() const { return _slots; }
    const std::vector<SkeletonAttachment>& Attachments() const { return _attachments; }
    // -1 when there is none of that name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;

    // For skeletons built in code: replaces the animation of the same name or appends it.
    void AddAnimation(SkeletonClip clip);
    void SetDefaultMix(float seconds);
    // Appends; the caller keeps the indices consistent (a bone's parent before it, slots on
    // existing bones, attachments on existing slots, timelines on existing bones and slots).
    void AddBone(SkeletonBone bone) { _bones.push_back(std::move(bone)); }
    void AddSlot(SkeletonSlot slot) { _slots.push_back(std::move(slot)); }
    void AddAttachment(SkeletonAttachment attachment) { _attachments.push_back(std::move(attachment)); }

private:
    float _defaultMix = 0.0f;
    std::vector<std::shared_ptr<const SkeletonClip>> _animations;
    std::vector<SkeletonBone> _bones;
    std::vector<SkeletonSlot> _slots;
    std::vector<SkeletonAttachment> _attachments;
};

template <>
struct JsonTraits<SkeletonData> {
    static void Read(const boost::json::value& json, SkeletonData& target, ReadContext& context);
    static boost::json::value Write(const SkeletonData& value);
};

} // namespace engine
