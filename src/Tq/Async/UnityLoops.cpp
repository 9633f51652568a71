#include "Tq/Async/UnityLoops.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Context/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Tq/Async/UnityEventSourceBase.h"

namespace Tq::Async {
namespace {

struct RunningYield {
    std::unique_ptr<YieldInstruction> instruction;
    Continuation callback;
    std::int64_t startFrame = 0;
};

// Held by the engine context, so each engine's loops start empty.
struct State : engine::CurrentState<State> {
    static constexpr const char* AreaName = "the async loops";
    // Empties the queues while the state still stands: dropping one coroutine may queue another.
    ~State() override;
    std::vector<UnityLoops::YieldTask> yieldTasks; // held back until launch
    std::deque<UnityLoops::TimeTask> timeTasks;    // ascending by target
    std::vector<UnityLoops::KeyInputTask> keyInputTasks;
    std::deque<Continuation> updateActions;
    std::vector<UnityLoops::ConditionalTask> conditionalTask;
    std::vector<RunningYield> runningYields;
    engine::Ref<UnityLoops> instance;
    engine::Subscription dropAtShutdown;

    bool Empty() const {
        return yieldTasks.empty() && timeTasks.empty() && keyInputTasks.empty() && updateActions.empty() &&
               conditionalTask.empty() && runningYields.empty();
    }
};

State& S() {
    if (State* state = State::Find()) return *state;
    return static_cast<State&>(engine::Engine::Get().Attach(std::make_unique<State>()));
}

void Run(Continuation& action, std::string_view what) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, what);
    } catch (...) {
        engine::Log::Error("{}: failed with an unknown error", what);
    }
}

template <class List>
void EraseAt(List& list, std::size_t index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace

bool UnityLoops::KeyInputTask::IsActive() const {
    switch (type) {
        case KeyInputType::Down:
            return engine::Input::KeyDown(keyCode);
        case KeyInputType::Up:
            return engine::Input::KeyUp(keyCode);
        case KeyInputType::Any:
            return engine::Input::KeyHeld(keyCode);
    }
    return false;
}

void UnityLoops::ScheduleUpdate(Continuation action) { S().updateActions.push_back(std::move(action)); }

bool UnityLoops::QueueTimeTask(engine::Clock::TimePoint targetTime, Continuation& action) {
    if (engine::Clock::Monotonic() >= targetTime) return false;
    auto& tasks = S().timeTasks;
    // After the last task whose target is earlier or equal: equal targets keep scheduling order.
    auto at = std::upper_bound(tasks.begin(), tasks.end(), targetTime,
                               [](engine::Clock::TimePoint t, const TimeTask& task) { return t < task.targetTime; });
    tasks.insert(at, TimeTask{targetTime, std::move(action)});
    return true;
}

void UnityLoops::ScheduleTimeTask(engine::Clock::TimePoint targetTime, Continuation action) {
    if (!QueueTimeTask(targetTime, action)) action();
}

void UnityLoops::ScheduleKeyInput(KeyInputTask task) { S().keyInputTasks.push_back(std::move(task)); }

void UnityLoops::ScheduleConditionalTask(ConditionalTask task) { S().conditionalTask.push_back(std::move(task)); }

void UnityLoops::ScheduleYieldTask(YieldTask task) {
    if (S().instance) {
        StartYieldTask(std::move(task));
    } else {
        S().yieldTasks.push_back(std::move(task));
    }
}

void UnityLoops::StartYieldTask(YieldTask task) {
    // No instruction waits one frame, like a routine yielding nothing.
    if (!task.instruction) task.instruction = std::make_unique<WaitNextFrame>();
    try {
        task.instruction->Begin();
    } catch (const std::exception& error) {
        // Dropped by the next pass, not here: this may run inside the awaiting coroutine's suspension.
        engine::Log::Exception(error, "UnityLoops yield instruction");
        task.instruction.reset();
    }
    S().runningYields.push_back(
        RunningYield{std::move(task.instruction), std::move(task.callback), engine::Time::FrameCount()});
}

std::size_t UnityLoops::TimeTaskCount() { return S().timeTasks.size(); }
std::size_t UnityLoops::YieldTaskCount() { return S().yieldTasks.size(); }
UnityLoops* UnityLoops::Instance() { return S().instance.get(); }

namespace {

// Drops every queued task and running routine. Dropping a coroutine can queue the coroutine that
// awaited it, so this empties until nothing is left.
void DropQueued() {
    auto& s = S();
    do {
        UnityEventSourceBase::DropAll();
        auto yields = std::move(s.yieldTasks);
        auto times = std::move(s.timeTasks);
        auto keys = std::move(s.keyInputTasks);
        auto updates = std::move(s.updateActions);
        auto conditions = std::move(s.conditionalTask);
        auto running = std::move(s.runningYields);
        s.yieldTasks.clear();
        s.timeTasks.clear();
        s.keyInputTasks.clear();
        s.updateActions.clear();
        s.conditionalTask.clear();
        s.runningYields.clear();
    } while (!s.Empty() || UnityEventSourceBase::ListeningCount() > 0);
}

// At shutdown nothing is pumped again: every waiting coroutine here and every engine operation's
// waiter is destroyed, until neither side queues anything more.
void DropAtShutdown() {
    do DropQueued();
    while (engine::AsyncScheduler::DropPending() || !S().Empty());
}

State::~State() { DropAtShutdown(); }

} // namespace

void UnityLoops::Launch() {
    auto& s = S();
    if (s.instance) return;
    if (!s.dropAtShutdown.Active()) s.dropAtShutdown = engine::MainLoop::Get().stopped.Subscribe(DropAtShutdown);
    engine::GameObject* object = engine::GameObject::Create("UnityLoops");
    s.instance = object->AddComponent<UnityLoops>();
    engine::MarkPersistent(object);
    auto held = std::move(s.yieldTasks);
    s.yieldTasks.clear();
    for (auto& task : held) StartYieldTask(std::move(task));
}

void UnityLoops::OnCreate() {
    _pumpHook = engine::MainLoop::Get().AddHook(engine::LoopStage::AsyncPump, 0, &UnityLoops::Pump);
}

void UnityLoops::OnDestroy() { _pumpHook.Unsubscribe(); }

void UnityLoops::Pump() {
    auto& s = S();

    // 1. Next-frame actions queued before this pass; those queued by it wait for the next frame.
    for (std::size_t count = s.updateActions.size(); count > 0 && !s.updateActions.empty(); --count) {
        Continuation action = std::move(s.updateActions.front());
        s.updateActions.pop_front();
        Run(action, "UnityLoops next-frame action");
    }

    // 2. Time tasks due by one clock reading.
    const auto now = engine::Clock::Monotonic();
    while (!s.timeTasks.empty() && !(now < s.timeTasks.front().targetTime)) {
        Continuation action = std::move(s.timeTasks.front().action);
        s.timeTasks.pop_front();
        Run(action, "UnityLoops time task");
    }

    // 3. Key tasks. Every frame, not only while some key is held: a wait for the release of the
    // last held key must see that release. A task leaves the list before it runs, so a failing
    // one is reported once and never blocks the others.
    for (std::size_t i = 0; i < s.keyInputTasks.size();) {
        auto& task = s.keyInputTasks[i];
        if (task.action.Abandoned()) {
            auto dropped = std::move(task);
            EraseAt(s.keyInputTasks, i);
            continue;
        }
        if (!task.IsActive()) {
            ++i;
            continue;
        }
        Continuation action = std::move(task.action);
        EraseAt(s.keyInputTasks, i);
        Run(action, "UnityLoops key task");
    }

    // 4. Condition tasks, appended ones included. A condition whose owner is gone is never asked
    // (it may read the dead owner); a failing condition is reported and its task dropped.
    for (std::size_t i = 0; i < s.conditionalTask.size();) {
        if (s.conditionalTask[i].action.Abandoned()) {
            auto dropped = std::move(s.conditionalTask[i]);
            EraseAt(s.conditionalTask, i);
            continue;
        }
        // Called from a local: the condition may schedule tasks and so move the list.
        auto condition = std::move(s.conditionalTask[i].condition);
        bool ready = false;
        bool failed = false;
        try {
            ready = condition && condition();
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "UnityLoops condition");
            failed = true;
        } catch (...) {
            engine::Log::Error("UnityLoops condition: failed with an unknown error");
            failed = true;
        }
        if (failed) {
            auto dropped = std::move(s.conditionalTask[i]);
            EraseAt(s.conditionalTask, i);
            continue;
        }
        if (!ready) {
            s.conditionalTask[i].condition = std::move(condition);
            ++i;
            continue;
        }
        Continuation action = std::move(s.conditionalTask[i].action);
        EraseAt(s.conditionalTask, i);
        Run(action, "UnityLoops condition task");
    }

    // 5. Yield routines, from the frame after they were started.
    const std::int64_t frame = engine::Time::FrameCount();
    for (std::size_t i = 0; i < s.runningYields.size();) {
        auto& routine = s.runningYields[i];
        if (routine.callback.Abandoned() || !routine.instruction) {
            auto dropped = std::move(routine);
            EraseAt(s.runningYields, i);
            continue;
        }
        if (routine.startFrame >= frame) {
            ++i;
            continue;
        }
        bool waiting = false;
        try {
            waiting = routine.instruction->KeepWaiting();
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "UnityLoops yield instruction");
            auto dropped = std::move(routine);
            EraseAt(s.runningYields, i);
            continue;
        }
        if (waiting) {
            ++i;
            continue;
        }
        Continuation callback = std::move(routine.callback);
        auto finished = std::move(routine.instruction);
        EraseAt(s.runningYields, i);
        Run(callback, "UnityLoops yield task");
    }

    UnityEventSourceBase::SweepAbandoned();
}

} // namespace Tq::Async
