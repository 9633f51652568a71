#include "Engine/Animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"

namespace engine {
namespace {

// A huge frame over a tiny looping animation must not spin: later loops of one update are
// counted as completions only up to this many.
constexpr std::int64_t MaxLoopsPerUpdate = 1000;

float NonNegative(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// The track time at which the play through under way ends.
double NextEnd(const TrackEntry& entry) {
    const double duration = entry.Animation().Duration;
    if (!entry.Loop || duration <= 0.0) return duration;
    return (std::floor(entry.TrackTime() / duration) + 1.0) * duration;
}

std::string_view OwnerName(const SkeletonAnimation& owner) {
    const GameObject* object = owner.gameObject();
    return object ? std::string_view(object->name()) : std::string_view("(unattached)");
}

} // namespace

TrackEntryRef AnimationState::MakeEntry(int track, std::string_view name, bool loop, const char* call) {
    if (track < 0 || track >= MaxTracks) {
        Log::Error("{} on '{}': track {} is outside 0..{}", call, OwnerName(*_owner), track, MaxTracks - 1);
        return nullptr;
    }
    const SkeletonData* data = _owner->skeletonData.get();
    if (!data) {
        Log::Error("{} on '{}': the skeleton has no skeleton data", call, OwnerName(*_owner));
        return nullptr;
    }
    auto clip = data->FindAnimation(name);
    if (!clip) {
        Log::Error("{} on '{}': animation \"{}\" not found in skeleton data {}", call, OwnerName(*_owner), name,
                   _owner->skeletonData.id);
        return nullptr;
    }
    if (static_cast<int>(_tracks.size()) <= track) _tracks.resize(static_cast<std::size_t>(track) + 1);
    return std::make_shared<TrackEntry>(std::move(clip), track, loop, data->DefaultMix());
}

TrackEntryRef AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntryRef entry = MakeEntry(track, name, loop, "SetAnimation");
    if (!entry) return nullptr;
    Track& slot = _tracks[static_cast<std::size_t>(track)];
    slot.queue.clear();
    entry->_mixingFrom = std::move(slot.current);
    // Only one entry mixes out at a time.
    if (entry->_mixingFrom) entry->_mixingFrom->_mixingFrom.reset();
    slot.current = entry;
    return entry;
}

TrackEntryRef AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntryRef entry = MakeEntry(track, name, loop, "AddAnimation");
    if (!entry) return nullptr;
    entry->_delay = NonNegative(delay);
    Track& slot = _tracks[static_cast<std::size_t>(track)];
    if (!slot.current) {
        slot.current = entry;
        return entry;
    }
    if (slot.queue.empty()) entry->_startAt = NextEnd(*slot.current) + entry->_delay;
    slot.queue.push_back(entry);
    return entry;
}

TrackEntryRef AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return nullptr;
    return _tracks[static_cast<std::size_t>(track)].current;
}

void AnimationState::Advance(const TrackEntryRef& entry, double amount, bool events, bool completions) {
    if (!(amount > 0.0)) amount = 0.0;
    // An entry started on an empty track with a delay waits before it begins.
    if (entry->_delay > 0.0f && !entry->_begun) {
        const double wait = std::min<double>(amount, entry->_delay);
        entry->_delay -= static_cast<float>(wait);
        amount -= wait;
        if (entry->_delay > 0.0f) return;
    }
    const bool first = !entry->_begun;
    entry->_begun = true;
    const double from = entry->_trackTime;
    const double to = from + amount;
    entry->_trackTime = to;
    const SkeletonClip& clip = *entry->_clip;
    const double duration = clip.Duration;
    // A moment at track time t is passed when t lies in (from, to], or in [from, to] on the entry's
    // first update so that events at 0 fire.
    auto passes = [&](double at) { return (first ? at >= from : at > from) && at <= to; };
    auto fire = [&](std::int64_t loop) {
        if (!events) return;
        const double base = static_cast<double>(loop) * duration;
        for (const SkeletonEvent& event : clip.Events)
            if (passes(base + event.Time)) _notices.push_back({entry, &event});
    };
    auto complete = [&] {
        if (completions) _notices.push_back({entry, nullptr});
    };

    if (duration <= 0.0) {
        // Nothing to play through: the first update is one whole play, and so is every later
        // update of a looping entry.
        if (first) fire(0);
        if (first || entry->Loop) complete();
        return;
    }
    if (!entry->Loop) {
        fire(0);
        if (passes(duration)) complete();
        return;
    }
    const auto firstLoop = static_cast<std::int64_t>(std::floor(from / duration));
    auto lastLoop = static_cast<std::int64_t>(std::floor(to / duration));
    if (lastLoop - firstLoop > MaxLoopsPerUpdate) lastLoop = firstLoop + MaxLoopsPerUpdate;
    for (std::int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
        fire(loop);
        if (passes(static_cast<double>(loop + 1) * duration)) complete();
    }
}

void AnimationState::StartNext(Track& track) {
    TrackEntryRef next = std::move(track.queue.front());
    track.queue.pop_front();
    next->_mixingFrom = std::move(track.current);
    if (next->_mixingFrom) next->_mixingFrom->_mixingFrom.reset();
    track.current = std::move(next);
    if (!track.queue.empty()) {
        TrackEntry& following = *track.queue.front();
        following._startAt = NextEnd(*track.current) + following._delay;
    }
}

void AnimationState::Update(float delta) {
    _raising.clear();
    const double step = NonNegative(delta);
    for (Track& track : _tracks) {
        if (!track.current) continue;
        // The entry mixing out keeps playing; its events fire only below its threshold.
        if (const TrackEntryRef& from = track.current->_mixingFrom) {
            TrackEntry& to = *track.current;
            const float progress = to.MixDuration > 0.0f ? to._mixTime / to.MixDuration : 1.0f;
            Advance(from, step * NonNegative(from->TimeScale), progress < from->EventThreshold, false);
            to._mixTime += static_cast<float>(step);
            if (!(to._mixTime < to.MixDuration)) to._mixingFrom.reset();
        }
        // The current entry, handing over to queued entries as their start times come.
        double remaining = step * NonNegative(track.current->TimeScale);
        for (int handovers = 0;; ++handovers) {
            TrackEntry& current = *track.current;
            if (track.queue.empty() || handovers > static_cast<int>(MaxLoopsPerUpdate)) {
                Advance(track.current, remaining, true, true);
                break;
            }
            const double untilStart = std::max(0.0, track.queue.front()->_startAt - current._trackTime);
            if (remaining < untilStart || (current._delay > 0.0f && !current._begun)) {
                Advance(track.current, remaining, true, true);
                break;
            }
            Advance(track.current, untilStart, true, true);
            const float oldScale = NonNegative(current.TimeScale);
            const double leftover = oldScale > 0.0f ? (remaining - untilStart) / oldScale : 0.0;
            StartNext(track);
            remaining = leftover * NonNegative(track.current->TimeScale);
        }
    }
    // Raise after every track has moved, so handlers see the state of the whole update.
    std::swap(_raising, _notices);
    _notices.clear();
    for (const Notice& notice : _raising) {
        if (notice.event) onEvent.Raise(notice.entry, *notice.event);
        else onComplete.Raise(notice.entry);
    }
    _raising.clear();
}

} // namespace engine
