#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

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

// A clean engine per test: no objects, no scenes, headless virtual clock at 1/60 s.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        Reset();
        engine::Application::SetHeadless(true);
        engine::Clock::UseVirtual(std::chrono::nanoseconds(16'666'667));
    }
    void TearDown() override {
        Reset();
        engine::Log::SetStderrEnabled(true);
    }
    static void Reset() {
        engine::ObjectSystem::Get().ResetForTests();
        engine::MainLoop::Get().ResetForTests();
        engine::AsyncScheduler::ResetForTests();
        engine::Time::ResetForTests();
        engine::Input::Reset();
    }
    static void RunFrames(int count) { engine::MainLoop::Get().RunFrames(count); }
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
