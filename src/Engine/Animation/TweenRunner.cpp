/*
 * Owns the tweens and advances them once per pass. UpdateAll walks the top-level tweens in
 * creation order; for each, UpdateOne adds the frame time, Seek turns total play time into a loop
 * index and a time within that loop, and Apply writes the value through the driver or drives a
 * sequence's children. Ending a tween only marks it dead, and Compact frees the data when the
 * outermost pass is over, so references held further up the call stack stay valid while callbacks
 * run. Slots are reused, and the generation tells an old handle from the slot's new tween.
 */
#include "Engine/Animation/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationPhase.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"

namespace engine::tween_detail {
namespace {

// Generations keep counting across engines, so handles from an earlier one never match a new
// tween.
std::uint32_t g_nextGeneration = 0;

// Each tween sits behind its own unique_ptr, so a TweenData reference survives the slot vector
// growing when a callback creates tweens. The generation counter is loaded from the global on
// construction and written back on destruction.
struct Store : CurrentState<Store> {
    static constexpr const char* AreaName = "the tweens";
    Store() : nextGeneration(g_nextGeneration) {}
    ~Store() override { g_nextGeneration = nextGeneration; }
    std::vector<std::unique_ptr<TweenData>> slots;
    std::vector<std::uint32_t> freeSlots;
    // Top-level tweens in creation order; entries of ended or nested tweens go at compaction.
    std::vector<std::uint32_t> order;
    // Ended since the last compaction; their data stays valid until then, so a tween can end
    // itself from inside one of its own callbacks.
    std::vector<std::uint32_t> dead;
    std::uint32_t nextGeneration;
    bool safeMode = true;
    int passDepth = 0;
};

Store& S() { return Store::Get(); }

// Checks the range only, not the generation or alive: it can return a tween that has ended but is
// not yet compacted, so callers test alive themselves.
TweenData* At(std::uint32_t slot) {
    auto& slots = S().slots;
    return slot < slots.size() ? slots[slot].get() : nullptr;
}

// Ends a tween and, recursively, the tweens inside it. The early return keeps a slot from entering
// the dead list twice, which would later put it in the free list twice and hand it to two tweens.
void MarkDead(TweenData& tween) {
    if (!tween.alive) return;
    tween.alive = false;
    S().dead.push_back(tween.slot);
    for (const Child& child : tween.children)
        if (TweenData* data = At(child.slot)) MarkDead(*data);
}

// Order entries must go before a slot can be reused; a leftover entry would make the slot's next
// tween update twice per pass. Without any dead tween it returns at once, so entries of newly
// nested tweens may linger, which is why UpdateAll and ActiveCount also check the parent.
void Compact() {
    Store& store = S();
    if (store.dead.empty()) return;
    for (std::uint32_t slot : store.dead) store.slots[slot].reset();
    std::erase_if(store.order, [&](std::uint32_t slot) {
        const TweenData* data = store.slots[slot].get();
        return !data || data->parent != NoParent;
    });
    store.freeSlots.insert(store.freeSlots.end(), store.dead.begin(), store.dead.end());
    store.dead.clear();
}

// A target that was never set does not count as gone. Sequences and plain timers have no driver,
// so only an explicit target can end them here.
bool TargetGone(const TweenData& tween) {
    if (tween.target.WasSet() && IsGone(tween.target.get())) return true;
    return tween.driver && !tween.driver->TargetAlive();
}

// Safe mode decides only whether the warning is logged; the tween ends either way.
void KillGone(TweenData& tween) {
    if (S().safeMode) Log::Warning("Tween killed without callbacks: its target was destroyed");
    MarkDead(tween);
}

// Places the tween on its timeline from `played`; true when that is at or past its end.
bool Seek(TweenData& tween) {
    // Written as a negation so that NaN would land here too. A zero-length tween is done at once,
    // and this avoids the division below.
    if (!(tween.duration > 0.0f)) {
        tween.loopIndex = 0;
        tween.loopElapsed = 0.0f;
        return true;
    }
    const double duration = tween.duration;
    // Pins a finished tween to the end of its last loop. With duration 2 and 3 loops, played 6
    // gives index 2 and elapsed 2; the division below would give index 3 and elapsed 0, which
    // shows the start value again. Played 5 falls through to index 2, elapsed 1.
    if (tween.loops > 0 && tween.played >= duration * tween.loops) {
        tween.loopIndex = tween.loops - 1;
        tween.loopElapsed = tween.duration;
        return true;
    }
    const double loop = std::floor(tween.played / duration);
    tween.loopIndex = static_cast<std::int64_t>(loop);
    tween.loopElapsed = static_cast<float>(tween.played - loop * duration);
    return false;
}

void Apply(TweenData& tween, bool forward);

// Sets each child's play time from the sequence's own, so children need no clock and can be moved
// backwards as well as forwards. Children stay alive after completing, since a later loop may need
// them again; they end with the sequence.
void ApplySequence(TweenData& sequence, float local, bool forward) {
    float time = local;
    if (sequence.ease != Ease::Linear) {
        time = sequence.duration *
               Easing::Evaluate(sequence.ease, local, sequence.duration, sequence.overshoot, sequence.period);
        // An easing curve may overshoot, but the children's timeline exists only from 0 to the
        // duration.
        time = std::clamp(time, 0.0f, sequence.duration);
    }
    // A new loop lets the children complete again. appliedLoop starts at -1, so the first call
    // passes here as well.
    if (sequence.appliedLoop != sequence.loopIndex) {
        sequence.appliedLoop = sequence.loopIndex;
        for (Child& child : sequence.children) child.completed = false;
    }
    // By index: a child's callback may not add children (the sequence has started), but it may
    // create other tweens, which moves nothing here.
    for (std::size_t i = 0; i < sequence.children.size(); ++i) {
        const Child child = sequence.children[i];
        TweenData* data = At(child.slot);
        if (!data || !data->alive) continue;
        if (TargetGone(*data)) {
            KillGone(*data);
            continue;
        }
        const float childTime = time - child.start;
        if (childTime < 0.0f) {
            // Not reached yet, or rewound past its start: back to its start value.
            if (data->started) {
                data->played = 0.0;
                Seek(*data);
                Apply(*data, forward);
            }
            continue;
        }
        const bool startingNow = !data->started;
        // The start value is read when the sequence first reaches the child, after earlier
        // children have been applied, so an appended move continues from where the previous one
        // left the object. Later loops keep that first captured value.
        if (startingNow) {
            data->started = true;
            if (data->driver) data->driver->Capture();
        }
        data->played = childTime;
        const bool done = Seek(*data);
        Apply(*data, forward);
        // Moving the callback out makes it run once, even if the sequence loops.
        if (startingNow && data->onStart) {
            auto callback = std::move(data->onStart);
            callback();
        }
        // Completion counts only while playing forwards and once per sequence loop. Alive is
        // tested again because onStart may have killed the tween.
        if (done && forward && !sequence.children[i].completed && data->alive) {
            sequence.children[i].completed = true;
            if (data->onComplete) {
                auto callback = data->onComplete; // a looping sequence runs it again
                callback();
            }
        }
    }
}

// Odd ping-pong loops run mirrored: with duration 2, loop 1 at elapsed 0.5 is evaluated at 1.5.
// Two ping-pong loops therefore finish on the start value.
void Apply(TweenData& tween, bool forward) {
    const bool backwards = tween.loopMode == LoopMode::PingPong && (tween.loopIndex % 2) != 0;
    const float local = backwards ? tween.duration - tween.loopElapsed : tween.loopElapsed;
    if (tween.isSequence) {
        // Children see forward only if neither this loop nor an enclosing sequence runs backwards,
        // which keeps their completion callbacks quiet on the way back.
        ApplySequence(tween, local, forward && !backwards);
        return;
    }
    if (!tween.driver) return;
    const float progress = Easing::Evaluate(tween.ease, local, tween.duration, tween.overshoot, tween.period);
    tween.driver->Apply(progress, tween.loopMode == LoopMode::Incremental ? tween.loopIndex : 0);
}

// The completing flag turns a Kill from inside the callback into a no-op, so the callback cannot
// run twice. The tween is marked dead even when the callback throws.
void Complete(TweenData& tween) {
    tween.completing = true;
    auto callback = std::move(tween.onComplete);
    try {
        if (callback) callback();
    } catch (...) {
        MarkDead(tween);
        throw;
    }
    MarkDead(tween);
}

void UpdateOne(TweenData& tween, float scaled, float unscaled) {
    // Checked before the pause, so a paused tween whose target is gone still ends.
    if (TargetGone(tween)) {
        KillGone(tween);
        return;
    }
    if (tween.paused) return;
    // The first update counts no time, because the frame delta covers time before the tween
    // existed.
    double delta = tween.fresh ? 0.0 : (tween.unscaled ? unscaled : scaled);
    tween.fresh = false;
    bool startingNow = false;
    if (!tween.started) {
        tween.delayElapsed += static_cast<float>(delta);
        if (tween.delayElapsed < tween.delay) return;
        // Time beyond the delay is carried into play: a delay of 0.5 reached at 0.52 starts the
        // tween 0.02 s in.
        delta = tween.delayElapsed - tween.delay;
        tween.started = true;
        startingNow = true;
        if (tween.driver) tween.driver->Capture();
        tween.played = 0.0;
    }
    tween.played += delta;
    const bool done = Seek(tween);
    Apply(tween, true);
    if (startingNow && tween.onStart) {
        auto callback = std::move(tween.onStart);
        callback();
        if (!tween.alive) return;
    }
    if (done) Complete(tween);
}

} // namespace

// A component also counts as gone when its owner is missing or being destroyed, even if the
// component itself is not marked yet.
bool IsGone(const Object* object) {
    if (!object || object->IsDestroying()) return true;
    if (const auto* component = dynamic_cast<const Component*>(object)) {
        const GameObject* owner = component->gameObject();
        if (!owner || owner->IsDestroying()) return true;
    }
    return false;
}

TweenHandle Runner::Create(std::unique_ptr<Driver> driver, float duration, engine::Ease ease, bool isSequence) {
    AnimationPhase::EnsureInstalled();
    Store& store = S();
    auto data = std::make_unique<TweenData>();
    // Generation 0 means an empty handle, so the counter skips it when it wraps.
    if (++store.nextGeneration == 0) ++store.nextGeneration;
    data->generation = store.nextGeneration;
    data->duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    data->ease = ease;
    data->isSequence = isSequence;
    data->driver = std::move(driver);
    std::uint32_t slot;
    if (!store.freeSlots.empty()) {
        slot = store.freeSlots.back();
        store.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(store.slots.size());
        store.slots.emplace_back();
    }
    data->slot = slot;
    const std::uint32_t generation = data->generation;
    store.slots[slot] = std::move(data);
    store.order.push_back(slot);
    return TweenHandle(slot, generation);
}

TweenData* Runner::Find(std::uint32_t slot, std::uint32_t generation) {
    if (generation == 0) return nullptr;
    TweenData* data = At(slot);
    return data && data->alive && data->generation == generation ? data : nullptr;
}

// Walks up through the parents. The walk ends because Insert joins only two different tweens that
// both have no parent, so no cycle can form.
bool Runner::IsPlaying(const TweenData& tween) {
    for (const TweenData* at = &tween; at; at = at->parent == NoParent ? nullptr : At(at->parent))
        if (at->paused) return false;
    return true;
}

void Runner::Kill(TweenData& tween, bool runComplete) {
    if (!tween.alive || tween.completing) return;
    // A nested tween is just dropped, whatever runComplete says; the sequence's duration stays as
    // it was laid out.
    if (!runComplete || tween.parent != NoParent) {
        MarkDead(tween);
        return;
    }
    tween.completing = true;
    try {
        // A tween killed before its start still needs a start value to compute its end from. Its
        // onStart is not run.
        if (!tween.started) {
            tween.started = true;
            if (tween.driver) tween.driver->Capture();
        }
        // Three loops of 0.5 s give played 1.5, which Seek pins to the end of loop 2. An endless
        // tween keeps its loop index, so an odd ping-pong loop ends on the start value.
        if (tween.loops > 0 || !(tween.duration > 0.0f)) {
            tween.played = static_cast<double>(tween.duration) * std::max(tween.loops, 1);
            Seek(tween);
        } else {
            // Endless: the end of the loop under way.
            tween.loopElapsed = tween.duration;
        }
        Apply(tween, true);
        auto callback = std::move(tween.onComplete);
        if (callback) callback();
    } catch (const std::exception& error) {
        Log::Exception(error, "tween completed by Kill");
    }
    MarkDead(tween);
}

// The first matching problem is reported, and the null test has to precede the tests that read the
// child.
void Runner::Insert(TweenData& sequence, float time, TweenData* child) {
    const char* problem = nullptr;
    if (!sequence.isSequence) problem = "the tween is not a sequence";
    else if (sequence.started || !sequence.fresh) problem = "the sequence has already started";
    else if (sequence.parent != NoParent) problem = "the sequence is itself inside a sequence";
    else if (!child) problem = "the tween to insert is none or has ended";
    else if (child == &sequence) problem = "a sequence cannot contain itself";
    else if (child->parent != NoParent) problem = "the tween is already inside a sequence";
    else if (child->started || !child->fresh) problem = "the tween has already started";
    else if (child->loops < 0) problem = "a tween with endless loops cannot be part of a sequence";
    else if (!std::isfinite(time) || time < 0.0f) problem = "the insert time must be finite and not negative";
    if (problem) {
        Log::Error("Tween sequence: cannot insert: {}", problem);
        return;
    }
    child->parent = sequence.slot;
    // The child's delay is folded into its start here. Inserted at 1 with delay 0.5 and two loops
    // of 0.75 s, it starts at 1.5 and extends the sequence to 3.
    const float start = time + child->delay;
    sequence.children.push_back(Child{child->slot, start});
    sequence.duration =
        std::max(sequence.duration, start + child->duration * static_cast<float>(std::max(child->loops, 1)));
}

void Runner::SetSafeMode(bool on) { S().safeMode = on; }
bool Runner::SafeMode() { return S().safeMode; }

// Paused and delayed tweens count; nested ones count only through their sequence.
std::size_t Runner::ActiveCount() {
    std::size_t count = 0;
    for (std::uint32_t slot : S().order) {
        const TweenData* data = At(slot);
        if (data && data->alive && data->parent == NoParent) ++count;
    }
    return count;
}

// The depth counter covers a callback that starts another pass: only the outermost one compacts,
// as the outer passes still hold references. A std::exception from one tween is logged and ends
// that tween, while the rest still update.
void Runner::UpdateAll() {
    Store& store = S();
    ++store.passDepth;
    const float scaled = Time::FrameDelta();
    const float unscaled = Time::UnscaledFrameDelta();
    // By index: callbacks may create tweens, which join this pass.
    for (std::size_t i = 0; i < store.order.size(); ++i) {
        TweenData* tween = At(store.order[i]);
        if (!tween || !tween->alive || tween->parent != NoParent) continue;
        try {
            UpdateOne(*tween, scaled, unscaled);
        } catch (const std::exception& error) {
            Log::Exception(error, "tween");
            MarkDead(*tween);
        }
    }
    if (--store.passDepth == 0) Compact();
}

std::unique_ptr<AreaState> Runner::NewState() { return std::make_unique<Store>(); }

} // namespace engine::tween_detail
