#include "Engine/Animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "Engine/Animation/ContentFields.h"
#include "Engine/Reflection/Json.h"

namespace engine {

std::shared_ptr<const SkeletonClip> SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& clip : _animations)
        if (clip->Name == name) return clip;
    return nullptr;
}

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

void SkeletonData::SetDefaultMix(float seconds) { _defaultMix = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

namespace {

bool ReadEvents(const boost::json::object& animation, SkeletonClip& clip, ReadContext& context) {
    const auto* events = animation.if_contains("events");
    if (!events || events->is_null()) return true;
    JsonFieldScope field(context, "events");
    const auto* list = events->if_array();
    if (!list) {
        context.Fail(fmt::format("expected an array, got {}", detail::JsonKindName(*events)));
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonIndexScope index(context, i);
        const auto* object = content_fields::Object((*list)[i], context);
        if (!object) {
            ok = false;
            continue;
        }
        SkeletonEvent event;
        bool good = content_fields::Name(*object, "name", event.Name, context);
        good = content_fields::Number(*object, "time", event.Time, true, 0.0f, context) && good;
        if (good && event.Time > clip.Duration) {
            JsonFieldScope time(context, "time");
            context.Fail(fmt::format("{} lies after the end of the animation ({} s)", event.Time, clip.Duration));
            good = false;
        }
        if (good) clip.Events.push_back(std::move(event));
        ok = ok && good;
    }
    return ok;
}

} // namespace

void JsonTraits<SkeletonData>::Read(const boost::json::value& json, SkeletonData& target, ReadContext& context) {
    const std::size_t before = context.errors.size();
    const auto* root = content_fields::Object(json, context);
    if (!root) return;
    SkeletonData result;
    float mix = 0.0f;
    content_fields::Number(*root, "defaultMix", mix, false, 0.0f, context);
    result.SetDefaultMix(mix);

    const auto* animations = root->if_contains("animations");
    {
        JsonFieldScope field(context, "animations");
        const auto* list = animations ? animations->if_array() : nullptr;
        if (!list) {
            context.Fail(animations ? fmt::format("expected an array, got {}", detail::JsonKindName(*animations))
                                    : std::string("is missing"));
        } else {
            std::set<std::string, std::less<>> names;
            for (std::size_t i = 0; i < list->size(); ++i) {
                JsonIndexScope index(context, i);
                const auto* object = content_fields::Object((*list)[i], context);
                if (!object) continue;
                SkeletonClip clip;
                bool good = content_fields::Name(*object, "name", clip.Name, context);
                good = content_fields::Number(*object, "duration", clip.Duration, true, 0.0f, context) && good;
                if (good && !names.insert(clip.Name).second) {
                    JsonFieldScope name(context, "name");
                    context.Fail(fmt::format("animation \"{}\" is listed twice", clip.Name));
                    good = false;
                }
                if (good && ReadEvents(*object, clip, context)) result.AddAnimation(std::move(clip));
            }
        }
    }
    // One bad entry makes the whole definition suspect: keep what was there.
    if (context.errors.size() != before) return;
    static_cast<DataAsset&>(result) = static_cast<const DataAsset&>(target);
    target = std::move(result);
}

boost::json::value JsonTraits<SkeletonData>::Write(const SkeletonData& value) {
    boost::json::array animations;
    for (const auto& clip : value.Animations()) {
        boost::json::array events;
        for (const auto& event : clip->Events)
            events.push_back(boost::json::object{{"name", event.Name}, {"time", engine::Write(event.Time)}});
        animations.push_back(boost::json::object{
            {"name", clip->Name}, {"duration", engine::Write(clip->Duration)}, {"events", std::move(events)}});
    }
    return boost::json::object{{"defaultMix", engine::Write(value.DefaultMix())}, {"animations", std::move(animations)}};
}

} // namespace engine
