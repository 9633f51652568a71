#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Objects/Behaviour.h"
#include "Tq/Async/Continuation.h"
#include "Tq/Async/KeyInputType.h"
#include "Tq/Async/YieldInstruction.h"

namespace Tq::Async {

namespace CompilerServices {
class TimeAwaiter;
}

// The main-thread pump of the package: one persistent scene object whose hook at the frame's
// async pump resumes the waiting continuations, always in this order: next-frame actions, time
// tasks, key tasks, condition tasks, yield routines. Main thread only.
class UnityLoops final : public engine::Behaviour {
public:
    struct YieldTask {
        std::unique_ptr<YieldInstruction> instruction;
        Continuation callback;
    };
    struct TimeTask {
        engine::Clock::TimePoint targetTime;
        Continuation action;
    };
    struct KeyInputTask {
        engine::KeyCode keyCode = engine::KeyCode::None;
        KeyInputType type = KeyInputType::Down;
        Continuation action;
        // Down: went down this frame; Up: released this frame; Any: held this frame.
        bool IsActive() const;
    };
    struct ConditionalTask {
        std::function<bool()> condition;
        Continuation action;
    };

    static constexpr std::string_view NameOfUpdateTask = "UpdateTasks";
    static constexpr std::string_view NameOfTimeTasks = "TimeTasks";
    static constexpr std::string_view NameOfKeyInputTasks = "KeyInputTasks";

    // Runs at the next pass over next-frame actions; one queued during that pass waits a frame.
    static void ScheduleUpdate(Continuation action);
    // Runs at the first pump whose monotonic clock reading reaches the target, in target order
    // (equal targets in scheduling order). A target already reached runs inside this call.
    static void ScheduleTimeTask(engine::Clock::TimePoint targetTime, Continuation action);
    static void ScheduleKeyInput(KeyInputTask task);
    static void ScheduleConditionalTask(ConditionalTask task);
    // Starts the task's routine now if the loop exists, otherwise when it is launched.
    static void ScheduleYieldTask(YieldTask task);

    static std::size_t TimeTaskCount();
    // Yield tasks held back until the loop is launched.
    static std::size_t YieldTaskCount();
    static UnityLoops* Instance();

    // Creates the persistent loop object (once; again only if it was destroyed) and starts the
    // yield tasks held back so far. The start-up code calls it once the first scene has loaded.
    // The queues belong to the current engine context: its end drops every queued task and
    // running routine.
    static void Launch();

    UnityLoops() = default;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UnityLoops>(*this); }
    std::string_view TypeName() const override { return "UnityLoops"; }
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class CompilerServices::TimeAwaiter;
    // False when the target is already reached: nothing is queued and nothing runs.
    static bool QueueTimeTask(engine::Clock::TimePoint targetTime, Continuation& action);
    static void StartYieldTask(YieldTask task);
    static void Pump();

    engine::NotCopied<engine::Subscription> _pumpHook;
};

} // namespace Tq::Async
