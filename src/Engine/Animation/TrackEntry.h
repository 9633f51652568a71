#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Animation/SkeletonData.h"

namespace engine {

class TrackEntry;
// Entries are shared: the state drops its own when they end, holders keep theirs as long as
// they like, and a kept entry simply stops changing.
using TrackEntryRef = std::shared_ptr<TrackEntry>;

// One animation playing (or queued) on one track of an AnimationState.
class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const SkeletonClip> clip, int track, bool loop, float mixDuration)
        : Loop(loop), MixDuration(mixDuration), _clip(std::move(clip)), _track(track) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    bool Loop;
    // Multiplies the skeleton's time for this entry; 0 holds it, negative counts as 0.
    float TimeScale = 1.0f;
    // While this entry is mixing out, its events fire only while the mix progress is below this.
    float EventThreshold = 0.0f;
    // Seconds over which this entry cross-fades from the one it replaced.
    float MixDuration;

    const SkeletonClip& Animation() const { return *_clip; }
    int TrackIndex() const { return _track; }
    // Seconds played, scaled by the entry's and the skeleton's time scales; keeps growing past
    // the end (a finished entry holds its last pose).
    float TrackTime() const { return static_cast<float>(_trackTime); }
    // From the end of the first play through: TrackTime >= Duration.
    bool IsComplete() const { return _trackTime >= static_cast<double>(_clip->Duration); }
    // The entry this one replaced, while the mix lasts; else null.
    const TrackEntryRef& MixingFrom() const { return _mixingFrom; }
    // Seconds of the mix so far.
    float MixTime() const { return _mixTime; }

private:
    friend class AnimationState;
    std::shared_ptr<const SkeletonClip> _clip;
    int _track;
    double _trackTime = 0.0;
    // A queued entry starts once the entry before it reaches this track time.
    double _startAt = 0.0;
    float _delay = 0.0f;
    float _mixTime = 0.0f;
    TrackEntryRef _mixingFrom;
    bool _begun = false;
};

} // namespace engine
