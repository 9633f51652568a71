/*
 * Drives a frame from the clock reading through to drawing and pacing, calling the other areas
 * through hook lists kept sorted per stage. Scaled frame time gathers in an accumulator that the
 * fixed steps use up, so a frame may run several steps or none. A quit request is acted on after
 * drawing, and from then on no further frame runs.
 */
#include "Engine/Loop/MainLoop.h"

#include <algorithm>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Loop/MainThread.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Prefs/Prefs.h"

namespace engine {

MainLoop::MainLoop() { Application::ClearQuitForTests(); }

Subscription MainLoop::AddHook(LoopStage stage, int order, std::function<void()> hook) {
    auto& list = _hooks[static_cast<std::size_t>(stage)];
    std::uint64_t id = _nextHookId++;
    // upper_bound places the hook after those of equal order, so equals run in the order they were
    // added: with orders 0, 10, 20, a new 10 goes to index 2.
    auto it = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(it, Hook{order, id, std::move(hook)});
    // Removal goes by id because later insertions shift positions. It holds a raw pointer to this
    // loop, so it must not run after the loop is gone.
    return Subscription([this, stage, id] {
        std::erase_if(_hooks[static_cast<std::size_t>(stage)], [id](const Hook& h) { return h.id == id; });
    });
}

void MainLoop::AddLastingHook(const void* key, LoopStage stage, int order, std::function<void()> hook) {
    // Keys are compared as addresses and never erased, so a repeated key is ignored even with
    // another stage or order.
    if (std::find(_lastingKeys.begin(), _lastingKeys.end(), key) != _lastingKeys.end()) return;
    _lastingKeys.push_back(key);
    AddHook(stage, order, std::move(hook)).Release();
}

void MainLoop::RunStage(LoopStage stage) {
    auto& list = _hooks[static_cast<std::size_t>(stage)];
    // By index: a hook may add or remove hooks of its own stage.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::uint64_t id = list[i].id;
        try {
            list[i].fn();
        } catch (const std::exception& error) {
            Log::Exception(error, "main loop hook");
        }
        if (i < list.size() && list[i].id != id) {
            // The hook removed itself or an earlier one; find where we are again.
            auto it = std::find_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; });
            // A hook that removed itself steps back by one, and ++i then lands on the hook that
            // took its place. At index 0 the unsigned i - 1 wraps around and ++i brings it back to
            // 0.
            i = it == list.end() ? i - 1 : static_cast<std::size_t>(it - list.begin());
        }
    }
}

float MainLoop::MeasureFrame() {
    if (Clock::IsVirtual()) {
        Clock::AdvanceVirtualFrame();
        return std::chrono::duration<float>(Clock::VirtualFrameDuration()).count();
    }
    auto now = Clock::Monotonic();
    // The first real frame has no predecessor to measure from, so it counts as one refresh
    // interval, about 0.0167 s at 60 Hz.
    float delta = _haveLastFrame ? std::chrono::duration<float>(now - _lastFrame).count()
                                 : 1.0f / static_cast<float>(Screen::RefreshRate());
    _lastFrame = now;
    _haveLastFrame = true;
    return delta;
}

void MainLoop::RunFixedStep() {
    auto& objects = ObjectSystem::Get();
    objects.FlushFirstFrames();
    Time::S().inStep = true;
    objects.RunStepPass();
    objects.FlushDestroys();
    RunStage(LoopStage::BeforeSimulation);
    RunStage(LoopStage::Simulation);
    RunStage(LoopStage::Contacts);
    objects.FlushDestroys();
    // FixedNow moves on after the step's work, so with the default step the first step reads 0 and
    // the second 0.02.
    Time::EndStep();
    Time::S().inStep = false;
    ++_stepCount;
}

void MainLoop::RunFrame() {
    if (_stopped) return;
    auto frameStart = std::chrono::steady_clock::now();
    auto& objects = ObjectSystem::Get();

    // Raises the frame count, so it must precede the input and the async pump, which both work
    // with that number.
    Time::BeginFrame(MeasureFrame());
    Input::BeginFrame(static_cast<int>(Time::FrameCount()));
    RunStage(LoopStage::PlatformEvents);
    objects.FlushFirstFrames();

    _accumulator += Time::FrameDelta();
    const double step = Time::StepDuration();
    const int maxSteps = Time::MaxStepsPerFrame();
    int steps = 0;
    while (_accumulator >= Time::StepDuration() && steps < maxSteps) {
        RunFixedStep();
        _accumulator -= step;
        ++steps;
    }
    // Drops a backlog the step limit left behind, so it can't pile up over later frames. At scale
    // 4 a clamped frame adds 1.33 s; 17 steps of 0.02 s use 0.34 s and the other 0.99 s is
    // discarded.
    if (steps == maxSteps && _accumulator >= Time::StepDuration()) _accumulator = 0.0;

    objects.FlushFirstFrames();
    RunStage(LoopStage::InterfaceDispatch);
    objects.RunFramePass();
    objects.FlushDestroys();
    RunStage(LoopStage::FlowGraph);
    RunStage(LoopStage::AsyncPump);
    AsyncScheduler::Pump();
    MainThread::Drain();
    RunStage(LoopStage::Animation);
    objects.RunLateFramePass();
    RunStage(LoopStage::LateCamera);
    objects.FlushDestroys();
    RunStage(LoopStage::Render);

    if (Application::QuitRequested()) {
        Shutdown();
        return;
    }
    int target = Screen::TargetFrameRate();
    if (!Application::IsHeadless() && target > 0) {
        // Measured from the frame's start, so the work counts towards the interval: at 50 frames
        // per second a 15 ms frame sleeps about 5 ms, and one over 20 ms doesn't wait.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / target));
    }
}

void MainLoop::RunFrames(int count) {
    for (int i = 0; i < count && !_stopped; ++i) RunFrame();
}

void MainLoop::NotifyFocus(bool hasFocus) {
    if (_hasFocus == hasFocus) return;
    _hasFocus = hasFocus;
    auto& objects = ObjectSystem::Get();
    if (!hasFocus) {
        // Releases first, so held sticks and buttons never stay pushed.
        Input::LoseFocus();
        objects.BroadcastFocus(false);
        objects.BroadcastPause(true);
        // Saved after the broadcasts, so preferences changed by their handlers are included.
        Prefs::Save();
    } else {
        objects.BroadcastFocus(true);
        objects.BroadcastPause(false);
    }
}

void MainLoop::Shutdown() {
    if (_stopped) return;
    // Set before anything is raised, so a handler that calls Shutdown again returns at once.
    _stopped = true;
    try {
        quitting.Raise();
    } catch (const std::exception& error) {
        Log::Exception(error, "quitting");
    }
    Prefs::Save();
    auto& objects = ObjectSystem::Get();
    auto scenes = SceneRegistry::LoadedScenes();
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        // Looked up again by handle, since destroying one scene's objects may have unloaded
        // another.
        if (SceneData* data = SceneRegistry::Find(*it)) {
            objects.DestroySceneObjects(*data);
            SceneRegistry::Remove(data->handle);
        }
    }
    SceneData& persistent = SceneRegistry::Persistent();
    objects.DestroySceneObjects(persistent);
    objects.FlushDestroys();
    // Work that will never run now, and what waits on it, is destroyed rather than leaked.
    AsyncScheduler::DropPending();
    try {
        stopped.Raise();
    } catch (const std::exception& error) {
        Log::Exception(error, "stopping");
    }
}

} // namespace engine
