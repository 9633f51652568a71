#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Core/Event.h"

namespace engine {

class SkeletonAnimation;

// The tracks of one skeleton. Each track plays one entry at a time and keeps a queue of entries
// that follow it. Calls change the tracks at once; time advances, and the notifications fire, only
// in the animation phase of the frame, never inside the call that caused them.
class AnimationState {
public:
    static constexpr int MaxTracks = 16;

    explicit AnimationState(const SkeletonAnimation& owner) : _owner(&owner) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track's entry at once (the replaced one mixes out) and drops what was queued.
    // Unknown name, missing skeleton data or a bad track: an error line, nothing changes, null.
    TrackEntryRef SetAnimation(int track, std::string_view name, bool loop);
    // Queues an entry that starts at the end of the entry before it (the end of a non-looping
    // entry, the end of the loop under way of a looping one), `delay` seconds later. On an empty
    // track it starts at once, after the delay. Errors as for SetAnimation.
    TrackEntryRef AddAnimation(int track, std::string_view name, bool loop, float delay);
    // The track's entry, or null (callers treat null as complete).
    TrackEntryRef GetCurrent(int track) const;

    // Whenever an entry's track time passes one of its events: on every track, on every loop.
    Event<const TrackEntryRef&, const SkeletonEvent&> onEvent;
    // At the end of each play through of a current entry (once for a non-looping one).
    Event<const TrackEntryRef&> onComplete;

    // Advances every track by `delta` seconds of the skeleton's time and then raises what
    // happened, in the order it happened, track by track.
    void Update(float delta);

private:
    struct Track {
        TrackEntryRef current;
        std::deque<TrackEntryRef> queue;
    };
    struct Notice {
        TrackEntryRef entry;
        const SkeletonEvent* event; // null for a completion
    };

    TrackEntryRef MakeEntry(int track, std::string_view name, bool loop, const char* call);
    void Advance(const TrackEntryRef& entry, double amount, bool events, bool completions);
    void StartNext(Track& track);

    const SkeletonAnimation* _owner;
    std::vector<Track> _tracks;
    std::vector<Notice> _notices;
    std::vector<Notice> _raising;
};

} // namespace engine
