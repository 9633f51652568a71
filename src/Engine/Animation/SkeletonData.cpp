/*
 * Reads skeleton definitions from JSON, answers lookups by name and writes definitions back.
 * JsonTraits::Read lets a SkeletonReader fill a fresh SkeletonData and moves it into the target
 * when no problem was recorded. The reader works through bones, slots, attachments and animations
 * in that order, because each later part names entries of earlier ones and stores them as list
 * indices. Writing turns the indices back into names, with -1 standing for no entry.
 */
#include "Engine/Animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "Engine/Reflection/ContentReader.h"
#include "Engine/Reflection/Json.h"

namespace engine {

// The result shares ownership, so a clip someone holds stays alive after AddAnimation has replaced
// it here.
std::shared_ptr<const SkeletonClip> SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& clip : _animations)
        if (clip->Name == name) return clip;
    return nullptr;
}

// Sorts the events by time, which lets content list them in any order; the stable sort keeps
// events of equal time as listed. A clip with a known name takes over the old one's place in the
// list, a new name goes to the end.
void SkeletonData::AddAnimation(SkeletonClip clip) {
    std::stable_sort(clip.Events.begin(), clip.Events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.Time < b.Time; });
    auto shared = std::make_shared<const SkeletonClip>(std::move(clip));
    for (auto& existing : _animations) {
        if (existing->Name == shared->Name) {
            existing = std::move(shared);
            return;
        }
    }
    _animations.push_back(std::move(shared));
}

// Negative, NaN and infinite values all become 0.
void SkeletonData::SetDefaultMix(float seconds) {
    _defaultMix = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

namespace {

// Corners of the polygon that stands in for a circle or ellipse, one every 11.25 degrees.
constexpr int kRoundSegments = 32;

// The first match wins; -1 means there is none. A linear search, so list order is all that
// matters.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Name == name) return static_cast<int>(i);
    return -1;
}

// Reads one skeleton definition into `result`, recording every problem in the context.
class SkeletonReader {
public:
    SkeletonReader(SkeletonData& result, ReadContext& context) : _result(result), _context(context), _reader(context) {}

    void Read(const boost::json::object& root) {
        float mix = 0.0f;
        _reader.Number(root, "defaultMix", mix, NumberRange::AtLeast(0.0f));
        // Also runs after a rejected value, which does no harm: the recorded problem makes
        // JsonTraits::Read drop the whole result.
        _result.SetDefaultMix(mix);
        ForEachObject(root, "bones", false, [&](const boost::json::object& o) { ReadBone(o); });
        // Slots name their attachment before the attachments are read: resolve it afterwards.
        struct PendingAttachment {
            std::size_t slot;
            std::size_t index; // in the JSON array
            const boost::json::value* name;
        };
        std::vector<PendingAttachment> slotAttachments;
        ForEachObject(root, "slots", false, [&](const boost::json::object& o, std::size_t i) {
            // Two indices are kept because a rejected slot is missing from `_slots` but still
            // counts in the JSON. If slots[0] is bad and slots[1] good, the good one has slot 0
            // and index 1: the first is for storing, the second for the error path. The name
            // points into the JSON being read and is used before Read returns.
            if (ReadSlot(o)) slotAttachments.push_back({_slots.size() - 1, i, o.if_contains("attachment")});
        });
        ForEachObject(root, "attachments", false, [&](const boost::json::object& o) { ReadAttachment(o); });
        {
            // The path is built again by hand, so a problem found this late is still reported at
            // slots[i].attachment.
            JsonFieldScope field(_context, "slots");
            for (const PendingAttachment& pending : slotAttachments) {
                // Without the member the slot keeps its initial attachment; an explicit null is
                // resolved to -1 below.
                if (!pending.name) continue;
                JsonIndexScope index(_context, pending.index);
                JsonFieldScope name(_context, "attachment");
                int attachment = -1;
                if (ResolveAttachment(*pending.name, static_cast<int>(pending.slot), attachment))
                    _slots[pending.slot].Attachment = attachment;
            }
        }
        // Copied: the animations' attachment keys are resolved against these lists too.
        for (const auto& slot : _slots) _result.AddSlot(slot);
        for (const auto& attachment : _attachments) _result.AddAttachment(attachment);

        const auto* animations = root.if_contains("animations");
        JsonFieldScope field(_context, "animations");
        // The one list a definition must have; absent bones, slots or attachments count as empty.
        if (!animations) return _context.Fail("is missing");
        const auto* list = _reader.List(*animations);
        if (!list) return;
        std::set<std::string, std::less<>> names;
        for (std::size_t i = 0; i < list->size(); ++i) {
            JsonIndexScope index(_context, i);
            const auto* object = _reader.Object((*list)[i]);
            if (!object) continue;
            SkeletonClip clip;
            // Here and below the read stands to the left of `&& good`, so it runs even after an
            // earlier failure and one pass reports as many problems as it can.
            bool good = _reader.Name(*object, "name", clip.Name);
            good = _reader.Number(*object, "duration", clip.Duration, NumberRange::AtLeast(0.0f), Presence::Required) &&
                   good;
            // The name is taken as soon as name and duration are good, before the timelines are
            // read. A second clip of that name is therefore reported even if the first one is
            // dropped later.
            if (good && !names.insert(clip.Name).second) {
                JsonFieldScope name(_context, "name");
                _context.Fail(fmt::format("animation \"{}\" is listed twice", clip.Name));
                good = false;
            }
            if (!good) continue;
            // The timeline readers return nothing, so the growth of the error list tells whether
            // this clip is complete. One bad key or event leaves the clip out.
            const std::size_t before = _context.errors.size();
            ReadEvents(*object, clip);
            ReadBoneTimelines(*object, clip);
            ReadSlotTimelines(*object, clip);
            if (_context.errors.size() == before) _result.AddAnimation(std::move(clip));
        }
    }

private:
    // Calls `each` for every object of the array member `key`; absent or null is an empty list.
    template <class Each>
    void ForEachObject(const boost::json::object& parent, std::string_view key, bool required, Each each) {
        const auto* value = parent.if_contains(key);
        if (!value || value->is_null()) {
            if (required) {
                JsonFieldScope field(_context, key);
                _context.Fail("is missing");
            }
            return;
        }
        JsonFieldScope field(_context, key);
        const auto* list = _reader.List(*value);
        if (!list) return;
        _reader.Each(*list, [&](std::size_t i, const boost::json::value& item) {
            if (const auto* object = _reader.Object(item)) {
                // A callback may ask for the position in the JSON array as a second argument. The
                // slots need it, because their attachments are reported after the loop has ended.
                if constexpr (std::is_invocable_v<Each, const boost::json::object&, std::size_t>) each(*object, i);
                else each(*object);
            }
        });
    }

    // Calls `each(name, value)` for every member of the object member `key`.
    template <class Each>
    void ForEachMember(const boost::json::object& parent, std::string_view key, Each each) {
        const auto* value = parent.if_contains(key);
        if (!value || value->is_null()) return;
        JsonFieldScope field(_context, key);
        const auto* object = _reader.Object(*value);
        if (!object) return;
        for (const auto& member : *object) {
            // Opened around the callback, so whatever it reports carries the member's name in its
            // path.
            JsonFieldScope name(_context, member.key());
            each(std::string_view(member.key()), member.value());
        }
    }

    // Checks the name but does not claim it. The caller adds it to `taken` once the whole entry is
    // good, so the name of a rejected entry stays free for a later one.
    bool UniqueName(const boost::json::object& object, std::string& name,
                    const std::set<std::string, std::less<>>& taken, const char* what) {
        if (!_reader.Name(object, "name", name)) return false;
        if (taken.contains(name)) {
            JsonFieldScope field(_context, "name");
            _context.Fail(fmt::format("{} \"{}\" is listed twice", what, name));
            return false;
        }
        return true;
    }

    // The index of an earlier entry named by the string member `key`.
    template <class T>
    bool Reference(const boost::json::object& object, std::string_view key, const std::vector<T>& items,
                   const char* what, int& index) {
        std::string name;
        if (!_reader.Name(object, key, name)) return false;
        // Searches what has been accepted so far, so a reference to a rejected entry is reported
        // as well.
        index = IndexOf(items, name);
        if (index < 0) {
            JsonFieldScope field(_context, key);
            _context.Fail(fmt::format("no {} named \"{}\"", what, name));
            return false;
        }
        return true;
    }

    // An absent optional colour is a success that leaves the target as it was. The scope opens
    // before that test so that "is missing" gets the member's path.
    bool ReadColor(const boost::json::object& object, std::string_view key, Color& target, bool required) {
        const auto* value = object.if_contains(key);
        JsonFieldScope field(_context, key);
        if (!value) {
            if (required) _context.Fail("is missing");
            return !required;
        }
        const std::size_t before = _context.errors.size();
        // Worked on as a copy, so a colour that fails halfway or has a non-finite channel does not
        // reach the target.
        Color color = target;
        engine::Read(*value, color, _context);
        if (_context.errors.size() != before) return false;
        if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b) || !std::isfinite(color.a)) {
            _context.Fail("must have finite channels");
            return false;
        }
        target = color;
        return true;
    }

    // An absent curve leaves the key's initial one. A null is not treated as absent: it is no
    // string and falls through to the error.
    bool ReadCurve(const boost::json::object& object, KeyCurve& curve) {
        const auto* value = object.if_contains("curve");
        if (!value) return true;
        JsonFieldScope field(_context, "curve");
        const auto* text = value->if_string();
        if (text && *text == "linear") curve = KeyCurve::Linear;
        else if (text && *text == "stepped") curve = KeyCurve::Stepped;
        else {
            _context.Fail("expected \"linear\" or \"stepped\"");
            return false;
        }
        return true;
    }

    void ReadBone(const boost::json::object& object) {
        SkeletonBone bone;
        bool good = UniqueName(object, bone.Name, _boneNames, "bone");
        // Only bones accepted before this one can be found, so a parent's index is lower than its
        // child's. That rules out cycles and a bone being its own parent, and one forward pass
        // over the list meets parents first. With "hip" then "thigh" naming it, thigh has index 1
        // and Parent 0.
        if (object.contains("parent"))
            good = Reference(object, "parent", _result.Bones(), "earlier bone", bone.Parent) && good;
        good = _reader.Number(object, "x", bone.X) && good;
        good = _reader.Number(object, "y", bone.Y) && good;
        good = _reader.Number(object, "rotation", bone.Rotation) && good;
        good = _reader.Number(object, "scaleX", bone.ScaleX) && good;
        good = _reader.Number(object, "scaleY", bone.ScaleY) && good;
        // Nothing is stored for a bad bone, so its children will report a missing parent too.
        if (!good) return;
        _boneNames.insert(bone.Name);
        _result.AddBone(std::move(bone));
    }

    // Returns true exactly when a slot was appended, which Read relies on to take the last index
    // as this slot's. The attachment member is left to Read, as the attachments are not known yet.
    bool ReadSlot(const boost::json::object& object) {
        SkeletonSlot slot;
        bool good = UniqueName(object, slot.Name, _slotNames, "slot");
        good = Reference(object, "bone", _result.Bones(), "bone", slot.Bone) && good;
        good = ReadColor(object, "color", slot.Tint, false) && good;
        if (!good) return false;
        _slotNames.insert(slot.Name);
        _slots.push_back(std::move(slot));
        return true;
    }

    // A name of one of the slot's attachments, or null for none.
    bool ResolveAttachment(const boost::json::value& value, int slot, int& attachment) {
        // Null is a valid answer, "show nothing", and differs from a name that cannot be found.
        if (value.is_null()) {
            attachment = -1;
            return true;
        }
        const auto* text = value.if_string();
        if (!text || text->empty()) {
            _context.Fail(fmt::format("expected an attachment name or null, got {}", detail::JsonKindName(value)));
            return false;
        }
        for (std::size_t i = 0; i < _attachments.size(); ++i) {
            // Attachment names are unique per slot, not across the skeleton, so the slot has to
            // match as well. Two slots may both have a "hand", each with its own index.
            if (_attachments[i].Slot == slot && _attachments[i].Name == std::string_view(*text)) {
                attachment = static_cast<int>(i);
                return true;
            }
        }
        _context.Fail(fmt::format("slot \"{}\" has no attachment named \"{}\"",
                                  _slots[static_cast<std::size_t>(slot)].Name, std::string_view(*text)));
        return false;
    }

    void ReadAttachment(const boost::json::object& object) {
        SkeletonAttachment attachment;
        bool good = _reader.Name(object, "name", attachment.Name);
        good = Reference(object, "slot", _slots, "slot", attachment.Slot) && good;
        // Needs a good name and slot to compare; with either one bad the check could report a
        // duplicate that is none.
        if (good) {
            for (const auto& other : _attachments) {
                if (other.Slot == attachment.Slot && other.Name == attachment.Name) {
                    JsonFieldScope field(_context, "name");
                    _context.Fail(fmt::format("attachment \"{}\" is listed twice on its slot", attachment.Name));
                    good = false;
                }
            }
        }
        good = ReadColor(object, "color", attachment.Fill, false) && good;
        // An absent or null outline keeps the attachment's initial outline. Once the object is
        // there, its width is required while its colour stays optional.
        if (const auto* outline = object.if_contains("outline"); outline && !outline->is_null()) {
            JsonFieldScope field(_context, "outline");
            if (const auto* o = _reader.Object(*outline)) {
                good = ReadColor(*o, "color", attachment.OutlineColor, false) && good;
                good = _reader.Number(*o, "width", attachment.OutlineWidth, NumberRange::AtLeast(0.0f),
                                      Presence::Required) &&
                       good;
            } else {
                good = false;
            }
        }
        // Zeros leave the shape where it is, which is also how polygons from Write come back
        // unchanged.
        float x = 0.0f, y = 0.0f, rotation = 0.0f;
        good = _reader.Number(object, "x", x) && good;
        good = _reader.Number(object, "y", y) && good;
        good = _reader.Number(object, "rotation", rotation) && good;
        good = ReadShape(object, attachment) && good;
        if (!good) return;
        // The placement is baked into the points: first the rotation about the shape's own origin,
        // then the offset. With rotation 90 and x 10 the point (1, 0) turns to (0, 1) and ends at
        // (10, 1). The offset and angle are not kept afterwards.
        const float c = Mathf::Cos(rotation * Mathf::Deg2Rad);
        const float s = Mathf::Sin(rotation * Mathf::Deg2Rad);
        for (Vector2& p : attachment.Points) p = Vector2(x + c * p.x - s * p.y, y + s * p.x + c * p.y);
        _attachments.push_back(std::move(attachment));
    }

    // The range allows 0, so zero needs the extra test and gets its own message. A size of 0 would
    // collapse the shape.
    bool Positive(const boost::json::object& object, std::string_view key, float& target) {
        if (!_reader.Number(object, key, target, NumberRange::AtLeast(0.0f), Presence::Required)) return false;
        if (target > 0.0f) return true;
        JsonFieldScope field(_context, key);
        _context.Fail("must be greater than 0");
        return false;
    }

    // Leaves the outline in Points, in the shape's own coordinates; ReadAttachment places it. The
    // type is required, and a failure of any kind returns false with the problem recorded.
    bool ReadShape(const boost::json::object& object, SkeletonAttachment& attachment) {
        const auto* type = object.if_contains("type");
        const auto* text = type ? type->if_string() : nullptr;
        // Returns false itself, so callers can report and leave in one statement.
        auto failType = [&](std::string message) {
            JsonFieldScope field(_context, "type");
            _context.Fail(std::move(message));
            return false;
        };
        if (!text)
            return failType(type ? fmt::format("expected a shape name, got {}", detail::JsonKindName(*type))
                                 : std::string("is missing"));
        const std::string_view shape(*text);
        if (shape == "circle" || shape == "ellipse") {
            float rx = 0.0f, ry = 0.0f;
            bool good = true;
            if (shape == "circle") {
                attachment.Shape = AttachmentShape::Circle;
                good = Positive(object, "radius", rx);
                // A circle is an ellipse with equal radii from here on.
                ry = rx;
            } else {
                attachment.Shape = AttachmentShape::Ellipse;
                good = Positive(object, "radiusX", rx);
                good = Positive(object, "radiusY", ry) && good;
            }
            if (!good) return false;
            // Starts at (rx, 0) and goes round by growing angle: i = 8 is a quarter turn and gives
            // (0, ry). The last point is not a repeat of the first.
            for (int i = 0; i < kRoundSegments; ++i) {
                const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kRoundSegments;
                attachment.Points.emplace_back(rx * Mathf::Cos(angle), ry * Mathf::Sin(angle));
            }
            return true;
        }
        if (shape == "box") {
            attachment.Shape = AttachmentShape::Box;
            float w = 0.0f, h = 0.0f;
            bool good = Positive(object, "width", w);
            good = Positive(object, "height", h) && good;
            if (!good) return false;
            // Centred on the origin, corners in order around it: width 4 and height 2 give (-2,
            // -1), (2, -1), (2, 1), (-2, 1).
            attachment.Points = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
            return true;
        }
        if (shape == "polygon") {
            attachment.Shape = AttachmentShape::Polygon;
            return ReadPolygon(object, attachment.Points);
        }
        return failType(fmt::format("unknown shape \"{}\" (expected circle, ellipse, box or polygon)", shape));
    }

    bool ReadPolygon(const boost::json::object& object, std::vector<Vector2>& points) {
        const auto* value = object.if_contains("points");
        JsonFieldScope field(_context, "points");
        const auto* list = value ? value->if_array() : nullptr;
        if (!list) {
            _context.Fail(value ? fmt::format("expected an array, got {}", detail::JsonKindName(*value))
                                : std::string("is missing"));
            return false;
        }
        if (list->size() < 3) {
            _context.Fail(fmt::format("a polygon needs at least 3 points, got {}", list->size()));
            return false;
        }
        const std::size_t before = _context.errors.size();
        for (std::size_t i = 0; i < list->size(); ++i) {
            JsonIndexScope index(_context, i);
            // The NaN marks a point that the read left untouched, so the finite test catches it.
            Vector2 point{std::numeric_limits<float>::quiet_NaN(), 0.0f};
            engine::Read((*list)[i], point, _context);
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
                // The general message is added just when the read has not already explained the
                // problem.
                if (_context.errors.size() == before) _context.Fail("expected [x, y] with finite numbers");
                return false;
            }
            points.push_back(point);
        }
        // A read can report a problem and still leave finite numbers behind.
        if (_context.errors.size() != before) return false;
        // Drawn as one convex fill: a dent would be filled over.
        int turn = 0;
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vector2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
            // The cross product of two consecutive edges: its sign is the direction of the turn at
            // b. All turns must agree, so either winding is accepted. In (0,0), (4,0), (1,1),
            // (0,4) the first turn gives 4 and the second -8, and the polygon is rejected as
            // dented. A 0 means the three points lie on a line and is ignored.
            const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            const int sign = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
            if (sign != 0 && turn != 0 && sign != turn) {
                _context.Fail("must be convex, the points in order around it");
                return false;
            }
            if (sign != 0) turn = sign;
        }
        // No turn at all: the points lie on one line or coincide.
        if (turn == 0) {
            _context.Fail("encloses no area");
            return false;
        }
        return true;
    }

    // Keys must come in time order, and equal times are allowed: after a key at 0.5 in a clip of 1
    // s, 0.5 passes while 0.4 and 1.2 are reported. The clip's duration has to be read before this
    // is called. `time` may already be written when it returns false, so callers must drop the
    // key.
    bool ReadKeyTime(const boost::json::object& key, const SkeletonClip& clip, float previous, float& time) {
        if (!_reader.Number(key, "time", time, NumberRange::AtLeast(0.0f), Presence::Required)) return false;
        JsonFieldScope field(_context, "time");
        if (time > clip.Duration) {
            _context.Fail(fmt::format("{} lies after the end of the animation ({} s)", time, clip.Duration));
            return false;
        }
        if (time < previous) {
            _context.Fail(fmt::format("{} comes before the key ahead of it ({} s)", time, previous));
            return false;
        }
        return true;
    }

    // Events may be listed in any order, unlike keys, because AddAnimation sorts them.
    void ReadEvents(const boost::json::object& animation, SkeletonClip& clip) {
        ForEachObject(animation, "events", false, [&](const boost::json::object& object) {
            SkeletonEvent event;
            bool good = _reader.Name(object, "name", event.Name);
            good = _reader.Number(object, "time", event.Time, NumberRange::AtLeast(0.0f), Presence::Required) && good;
            if (good && event.Time > clip.Duration) {
                JsonFieldScope time(_context, "time");
                _context.Fail(fmt::format("{} lies after the end of the animation ({} s)", event.Time, clip.Duration));
                good = false;
            }
            if (good) clip.Events.push_back(std::move(event));
        });
    }

    void ReadBoneTimelines(const boost::json::object& animation, SkeletonClip& clip) {
        ForEachMember(animation, "bones", [&](std::string_view boneName, const boost::json::value& value) {
            // Works because all bones are in the result before the first animation is read.
            const int bone = _result.FindBone(boneName);
            if (bone < 0) {
                _context.Fail(fmt::format("no bone named \"{}\"", boneName));
                return;
            }
            const auto* timelines = _reader.Object(value);
            if (!timelines) return;
            for (const auto& member : *timelines) {
                const std::string_view kind(member.key());
                BoneTimeline timeline;
                timeline.Bone = bone;
                // What a left-out x or y means: 0 for a translation, 1 for a scale. A scale key
                // with just x = 2 becomes (2, 1) instead of flattening the bone.
                float defaultValue = 0.0f;
                if (kind == "rotate") timeline.Property = BoneProperty::Rotate;
                else if (kind == "translate") timeline.Property = BoneProperty::Translate;
                else if (kind == "scale") {
                    timeline.Property = BoneProperty::Scale;
                    defaultValue = 1.0f;
                } else {
                    JsonFieldScope field(_context, kind);
                    _context.Fail(fmt::format("unknown timeline \"{}\" (expected rotate, translate or scale)", kind));
                    continue;
                }
                // The member exists, so `required` matters for null: "rotate": null is reported as
                // missing instead of passing as an empty list. The key before is the last accepted
                // one, since rejected keys are not stored; the first key is measured against 0.
                ForEachObject(*timelines, kind, true, [&](const boost::json::object& object) {
                    BoneKey key;
                    key.X = key.Y = defaultValue;
                    bool good =
                        ReadKeyTime(object, clip, timeline.Keys.empty() ? 0.0f : timeline.Keys.back().Time, key.Time);
                    // A rotation keeps its angle in X and leaves Y unused; Write takes it from
                    // there again.
                    if (timeline.Property == BoneProperty::Rotate) {
                        good = _reader.Number(object, "angle", key.X, {}, Presence::Required) && good;
                    } else {
                        good = _reader.Number(object, "x", key.X) && good;
                        good = _reader.Number(object, "y", key.Y) && good;
                    }
                    good = ReadCurve(object, key.Curve) && good;
                    if (good) timeline.Keys.push_back(key);
                });
                // An empty key list adds no timeline, so a stored one has at least one key.
                if (!timeline.Keys.empty()) clip.Bones.push_back(std::move(timeline));
            }
        });
    }

    void ReadSlotTimelines(const boost::json::object& animation, SkeletonClip& clip) {
        ForEachMember(animation, "slots", [&](std::string_view slotName, const boost::json::value& value) {
            // The index is valid in the result and in `_slots` alike, because Read copied the
            // slots over in order before the animations. ResolveAttachment depends on that when it
            // compares slots below.
            const int slot = _result.FindSlot(slotName);
            if (slot < 0) {
                _context.Fail(fmt::format("no slot named \"{}\"", slotName));
                return;
            }
            const auto* timelines = _reader.Object(value);
            if (!timelines) return;
            for (const auto& member : *timelines) {
                const std::string_view kind(member.key());
                if (kind == "color") {
                    SlotColorTimeline timeline{slot, {}};
                    ForEachObject(*timelines, kind, true, [&](const boost::json::object& object) {
                        ColorKey key;
                        bool good = ReadKeyTime(object, clip, timeline.Keys.empty() ? 0.0f : timeline.Keys.back().Time,
                                                key.Time);
                        // The colour is required here, since a key without a value would say
                        // nothing.
                        good = ReadColor(object, "color", key.Value, true) && good;
                        good = ReadCurve(object, key.Curve) && good;
                        if (good) timeline.Keys.push_back(key);
                    });
                    if (!timeline.Keys.empty()) clip.SlotColors.push_back(std::move(timeline));
                } else if (kind == "attachment") {
                    SlotAttachmentTimeline timeline{slot, {}};
                    ForEachObject(*timelines, kind, true, [&](const boost::json::object& object) {
                        AttachmentKey key;
                        bool good = ReadKeyTime(object, clip, timeline.Keys.empty() ? 0.0f : timeline.Keys.back().Time,
                                                key.Time);
                        const auto* name = object.if_contains("name");
                        JsonFieldScope field(_context, "name");
                        // Hiding the attachment has to be spelled out as null; leaving the name
                        // out is a problem. These keys take no curve.
                        if (!name) {
                            _context.Fail("is missing");
                            good = false;
                        } else {
                            good = ResolveAttachment(*name, slot, key.Attachment) && good;
                        }
                        if (good) timeline.Keys.push_back(key);
                    });
                    if (!timeline.Keys.empty()) clip.SlotAttachments.push_back(std::move(timeline));
                } else {
                    JsonFieldScope field(_context, kind);
                    _context.Fail(fmt::format("unknown timeline \"{}\" (expected color or attachment)", kind));
                }
            }
        });
    }

    // Both references are borrowed, so the reader must not outlive the call that made it.
    SkeletonData& _result;
    ReadContext& _context;
    ContentReader _reader;
    // Names of accepted entries, used for the duplicate checks.
    std::set<std::string, std::less<>> _boneNames;
    std::set<std::string, std::less<>> _slotNames;
    // Kept here until the slots' attachments are resolved.
    std::vector<SkeletonSlot> _slots;
    std::vector<SkeletonAttachment> _attachments;
};

} // namespace

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(_bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(_slots, name); }

void JsonTraits<SkeletonData>::Read(const boost::json::value& json, SkeletonData& target, ReadContext& context) {
    // The context may already hold problems from elsewhere; just the ones added from here on
    // decide about this definition.
    const std::size_t before = context.errors.size();
    ContentReader reader(context);
    const auto* root = reader.Object(json);
    if (!root) return;
    SkeletonData result;
    SkeletonReader(result, context).Read(*root);
    // One bad entry makes the whole definition suspect: keep what was there.
    if (context.errors.size() != before) return;
    // The asset part is carried over first, because the move below replaces the whole object.
    // Without this line the target would lose its DataAsset state to that of the fresh result.
    static_cast<DataAsset&>(result) = static_cast<const DataAsset&>(target);
    target = std::move(result);
}

namespace {

// Channels are stored in 8 bits, so a colour may come back slightly rounded. Red 255, green 128,
// blue 0, alpha 255 gives "#FF8000FF".
boost::json::value ColorText(Color c) {
    const Rgba8 v = c.ToRgba8();
    return boost::json::value(fmt::format("#{:02X}{:02X}{:02X}{:02X}", v.r, v.g, v.b, v.a));
}

// A name the reader resolves back to the same index; null for none.
template <class T>
boost::json::value NameOf(const std::vector<T>& items, int index) {
    // An index out of range is written as none; the sign is tested before the cast, which would
    // turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
    return boost::json::value(items[static_cast<std::size_t>(index)].Name);
}

void PutCurve(boost::json::object& key, KeyCurve curve) {
    // Linear is left out, and the reader then keeps the key's initial curve.
    if (curve == KeyCurve::Stepped) key["curve"] = "stepped";
}

} // namespace

// Shapes are written as the polygons they became when read.
boost::json::value JsonTraits<SkeletonData>::Write(const SkeletonData& value) {
    boost::json::array bones;
    for (const auto& bone : value.Bones()) {
        boost::json::object b{{"name", bone.Name},
                              {"x", engine::Write(bone.X)},
                              {"y", engine::Write(bone.Y)},
                              {"rotation", engine::Write(bone.Rotation)},
                              {"scaleX", engine::Write(bone.ScaleX)},
                              {"scaleY", engine::Write(bone.ScaleY)}};
        // Left out for a root bone instead of written as null: ReadBone looks up a parent whenever
        // the member is present.
        if (bone.Parent >= 0) b["parent"] = NameOf(value.Bones(), bone.Parent);
        bones.push_back(std::move(b));
    }
    boost::json::array slots;
    for (const auto& slot : value.Slots())
        slots.push_back(boost::json::object{{"name", slot.Name},
                                            {"bone", NameOf(value.Bones(), slot.Bone)},
                                            {"color", ColorText(slot.Tint)},
                                            {"attachment", NameOf(value.Attachments(), slot.Attachment)}});
    boost::json::array attachments;
    for (const auto& attachment : value.Attachments()) {
        boost::json::array points;
        // The points already include the placement, so no x, y or rotation is written; repeating
        // them would move the shape twice on reading.
        for (Vector2 p : attachment.Points)
            points.push_back(boost::json::array{engine::Write(p.x), engine::Write(p.y)});
        attachments.push_back(
            boost::json::object{{"name", attachment.Name},
                                {"slot", NameOf(value.Slots(), attachment.Slot)},
                                {"type", "polygon"},
                                {"points", std::move(points)},
                                {"color", ColorText(attachment.Fill)},
                                {"outline", boost::json::object{{"color", ColorText(attachment.OutlineColor)},
                                                                {"width", engine::Write(attachment.OutlineWidth)}}}});
    }
    boost::json::array animations;
    for (const auto& clip : value.Animations()) {
        boost::json::array events;
        for (const auto& event : clip->Events)
            events.push_back(boost::json::object{{"name", event.Name}, {"time", engine::Write(event.Time)}});
        boost::json::object clipBones;
        for (const auto& timeline : clip->Bones) {
            boost::json::array keys;
            for (const auto& k : timeline.Keys) {
                boost::json::object key{{"time", engine::Write(k.Time)}};
                if (timeline.Property == BoneProperty::Rotate) key["angle"] = engine::Write(k.X);
                else {
                    key["x"] = engine::Write(k.X);
                    key["y"] = engine::Write(k.Y);
                }
                PutCurve(key, k.Curve);
                keys.push_back(std::move(key));
            }
            const char* kind = timeline.Property == BoneProperty::Rotate      ? "rotate"
                               : timeline.Property == BoneProperty::Translate ? "translate"
                                                                              : "scale";
            const auto bone = NameOf(value.Bones(), timeline.Bone);
            // The bone's name is the key of the entry, so a timeline whose index has no bone
            // cannot be written and is skipped.
            if (!bone.is_string()) continue;
            // The lookup creates a null entry the first time, which is then made an object. Later
            // timelines of the same bone join it, so "rotate" and "scale" end up side by side; a
            // second one of the same kind replaces the first.
            auto& entry = clipBones[bone.as_string()];
            if (!entry.is_object()) entry.emplace_object();
            entry.as_object()[kind] = std::move(keys);
        }
        boost::json::object clipSlots;
        // Finds or creates the slot's object, or gives null for an index without a slot. The
        // pointer leads into clipSlots and is used at once, as adding another slot may move the
        // entries.
        auto slotEntry = [&](int slot) -> boost::json::object* {
            const auto name = NameOf(value.Slots(), slot);
            if (!name.is_string()) return nullptr;
            auto& entry = clipSlots[name.as_string()];
            if (!entry.is_object()) entry.emplace_object();
            return &entry.as_object();
        };
        for (const auto& timeline : clip->SlotColors) {
            boost::json::array keys;
            for (const auto& k : timeline.Keys) {
                boost::json::object key{{"time", engine::Write(k.Time)}, {"color", ColorText(k.Value)}};
                PutCurve(key, k.Curve);
                keys.push_back(std::move(key));
            }
            if (auto* entry = slotEntry(timeline.Slot)) (*entry)["color"] = std::move(keys);
        }
        for (const auto& timeline : clip->SlotAttachments) {
            boost::json::array keys;
            // No curve is written, since the reader takes none for attachment keys.
            for (const auto& k : timeline.Keys)
                keys.push_back(boost::json::object{{"time", engine::Write(k.Time)},
                                                   {"name", NameOf(value.Attachments(), k.Attachment)}});
            if (auto* entry = slotEntry(timeline.Slot)) (*entry)["attachment"] = std::move(keys);
        }
        animations.push_back(boost::json::object{{"name", clip->Name},
                                                 {"duration", engine::Write(clip->Duration)},
                                                 {"events", std::move(events)},
                                                 {"bones", std::move(clipBones)},
                                                 {"slots", std::move(clipSlots)}});
    }
    // The animations are written even when there are none, because the reader insists on that
    // member.
    return boost::json::object{{"defaultMix", engine::Write(value.DefaultMix())},
                               {"bones", std::move(bones)},
                               {"slots", std::move(slots)},
                               {"attachments", std::move(attachments)},
                               {"animations", std::move(animations)}};
}

} // namespace engine
