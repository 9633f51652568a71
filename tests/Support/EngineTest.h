#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Context/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"

namespace testing_support {

// A fresh engine context for as long as it lives, headless on a virtual clock at 1/60 s, with
// no input held and quiet stderr. A fixture holds one as a member (or derives from EngineTest);
// Restart() ends it and begins another, as a new process would.
class ScopedEngine {
public:
    ScopedEngine() { Start(); }
    ~ScopedEngine() { Stop(); }
    ScopedEngine(const ScopedEngine&) = delete;
    ScopedEngine& operator=(const ScopedEngine&) = delete;

    void Restart() {
        Stop();
        Start();
    }

private:
    void Start() {
        engine::Log::SetStderrEnabled(false);
        _engine.emplace();
        engine::Application::SetHeadless(true);
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
    }
    void Stop() {
        _engine.reset();
        engine::Log::SetStderrEnabled(true);
    }

    std::optional<engine::Engine> _engine;
};

// A clean engine per test: no objects, no scenes, headless virtual clock at 1/60 s.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { _engine.emplace(); }
    void TearDown() override { _engine.reset(); }
    // A fresh engine in the middle of a test.
    void RestartEngine() { _engine->Restart(); }
    static void RunFrames(int count) { engine::MainLoop::Get().RunFrames(count); }

private:
    std::optional<ScopedEngine> _engine;
};

// Writes every hook it receives into a shared trace as "<name>.<hook>".
class Recorder : public engine::ComponentOf<Recorder> {
public:
    Recorder() = default;
    Recorder(std::string label_, std::vector<std::string>* trace_) : label(std::move(label_)), trace(trace_) {}

    std::string label;
    std::vector<std::string>* trace = nullptr;

    void Note(const char* hook) {
        if (trace) trace->push_back(label + "." + hook);
    }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnFirstFrame() override { Note("First"); }
    void OnStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

inline Recorder* AddRecorder(engine::GameObject* object, std::string label, std::vector<std::string>& trace) {
    return object->AddComponent<Recorder>(std::move(label), &trace);
}

} // namespace testing_support
