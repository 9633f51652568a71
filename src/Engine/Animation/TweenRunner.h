#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/TweenHandle.h"
#include "Engine/Core/AreaState.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"

// The tween store behind Tweens and TweenHandle; not for use outside the animation area.
namespace engine::tween_detail {

// What a tween animates.
class Driver {
public:
    virtual ~Driver() = default;
    // False once the animated component or its object is gone (or marked for destruction).
    virtual bool TargetAlive() const = 0;
    // Reads the start value; called once, when the tween starts.
    virtual void Capture() = 0;
    // Writes the value at eased progress `progress` (0 start, 1 end) of a loop, `loops` whole
    // loops further on (incremental loops only).
    virtual void Apply(float progress, std::int64_t loops) = 0;
};

struct Child {
    std::uint32_t slot;
    float start;
    bool completed = false; // in the sequence's current loop
};

inline constexpr std::uint32_t NoParent = 0xffffffffu;

struct TweenData {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool alive = true;
    bool paused = false;
    bool started = false;
    bool fresh = true; // not yet updated: its first update has elapsed 0
    bool completing = false;
    bool unscaled = false;
    bool isSequence = false;
    std::uint32_t parent = NoParent;

    engine::Ease ease = engine::Ease::Unset;
    float overshoot = Easing::DefaultOvershoot;
    float period = 0.0f;
    int loops = 1; // -1: without end
    LoopMode loopMode = LoopMode::Restart;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float duration = 0.0f;
    // Play time since the start, delay excluded, and where that puts the tween.
    double played = 0.0;
    std::int64_t loopIndex = 0;
    float loopElapsed = 0.0f;
    std::int64_t appliedLoop = -1; // sequences: the loop whose children's completions were counted

    std::unique_ptr<Driver> driver;
    Ref<Object> target;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::vector<Child> children;
};

// True when the object is gone, marked for destruction, or a component whose object is.
bool IsGone(const Object* object);

class Runner {
public:
    static TweenHandle Create(std::unique_ptr<Driver> driver, float duration, engine::Ease ease,
                              bool isSequence = false);
    // The tween behind a handle, or null when the handle is none or its tween ended.
    static TweenData* Find(std::uint32_t slot, std::uint32_t generation);

    static void Kill(TweenData& tween, bool runComplete);
    // Not paused, and neither is a sequence it is inside.
    static bool IsPlaying(const TweenData& tween);
    // Error lines name what was wrong; nothing changes then.
    static void Insert(TweenData& sequence, float time, TweenData* child);

    static void SetSafeMode(bool on);
    static bool SafeMode();
    static std::size_t ActiveCount();
    static void UpdateAll();
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine::tween_detail
