/*
 * Gives the flow tests tasks that record their hooks, and a fixture that turns JSON text into
 * graph owners. The fixture registers the task types by name, a graph names them in its JSON, and
 * their hooks then append to one trace that tests read and empty with Take. The trace and the
 * signal event are function-local statics shared by the whole test program, so the fixture clears
 * the trace around each test, and signal subscriptions have to end with their task.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Engine/Flow/ConditionTask.h"
#include "Engine/Flow/FlowGraphAsset.h"
#include "Engine/Flow/FlowGraphAssets.h"
#include "Engine/Flow/RegisterFlowTypes.h"
#include "Engine/Flow/TaskFactory.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Support/EngineTest.h"

namespace flow_test {

// Every hook of the probe tasks, as "<label>.<hook>".
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// The trace since the last call.
inline std::vector<std::string> Take() {
    std::vector<std::string> lines = std::move(Trace());
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    Trace().clear();
    return lines;
}

// Raised by tests; the signal condition yields true on it.
inline engine::Event<>& Signal() {
    static engine::Event<> signal;
    return signal;
}

// Ends after `ticks` updates with `succeed` (0: inside OnExecute; -1: never by itself).
// `throwIn` names a hook that throws.
class ProbeAction final : public engine::ActionTask {
public:
    std::string label = "action";
    int ticks = 0;
    bool succeed = true;
    std::string throwIn;

    std::string Info() const override { return "Probe " + label; }

protected:
    std::optional<std::string> OnInit() override {
        // Noted before the throw, so the trace shows that the hook was reached; the other throwing
        // hooks do the same.
        Note("init");
        if (throwIn == "init") throw std::runtime_error("init exploded");
        return std::nullopt;
    }
    void OnExecute() override {
        // One task can execute several times, for instance under Repeat. With a count left over
        // from an earlier run, the next one would end too soon.
        _updates = 0;
        Note("execute");
        if (throwIn == "execute") throw std::runtime_error("execute exploded");
        if (ticks == 0) End(succeed);
    }
    void OnUpdate() override {
        Note("update");
        if (throwIn == "update") throw std::runtime_error("update exploded");
        // With ticks at 2 the first update counts 1 and goes on, and the second counts 2 and ends.
        // A negative value skips the counting altogether.
        if (ticks > 0 && ++_updates >= ticks) End(succeed);
    }
    void OnStop(bool interrupted) override { Note(interrupted ? "interrupt" : "stop"); }
    void OnPause() override { Note("pause"); }

private:
    void Note(const char* hook) { Trace().push_back(label + "." + hook); }
    int _updates = 0;

    // The lists are the base, then public, protected and private members. A new JSON-settable
    // field has to be added to the public list; _updates is left out because it is run state.
    BOOST_DESCRIBE_CLASS(ProbeAction, (engine::ActionTask), (label, ticks, succeed, throwIn), (), ())
};

// Answers `value` (fixed or a blackboard bool).
class ProbeCondition final : public engine::ConditionTask {
public:
    std::string label = "condition";
    engine::BlackboardParam<bool> value{false};

protected:
    std::optional<std::string> OnInit() override {
        Note("init");
        return std::nullopt;
    }
    bool OnEvaluate() override {
        Note("check");
        // A variable that is missing or not a bool reads as false here, so such a condition never
        // lets a transition through.
        return value.Value();
    }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }

private:
    void Note(const char* hook) { Trace().push_back(label + "." + hook); }

    BOOST_DESCRIBE_CLASS(ProbeCondition, (engine::ConditionTask), (label, value), (), ())
};

// Subscribes to Signal at init (through its scope) and yields true on it; the check says false.
class SignalCondition final : public engine::ConditionTask {
protected:
    std::optional<std::string> OnInit() override {
        // The callback holds a bare `this`, so the subscription must not outlive the task. Handing
        // it to the scope ties the two together.
        Scope().Add(Signal().Subscribe([this] { YieldOnce(true); }));
        return std::nullopt;
    }
};

inline void RegisterTestTypes() {
    // Each suite built on FlowTest calls this, while the registrations last for the whole process,
    // so they are made only once.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterFlowTypes();
    engine::TaskFactory::Register<ProbeAction>("ProbeAction");
    engine::TaskFactory::Register<ProbeCondition>("ProbeCondition");
    engine::TaskFactory::Register<SignalCondition>("SignalCondition");
}

inline const std::filesystem::path& ContentDir() {
    static const std::filesystem::path dir = std::filesystem::path(GAME_TEST_DATA_DIR) / "Flow" / "content";
    return dir;
}

class FlowTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }
    void SetUp() override {
        EngineTest::SetUp();
        Trace().clear();
        engine::AssetIndex::SetContentRoot(ContentDir());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Cleared after the base teardown, so hooks that run during it cannot leak into the next
        // test.
        Trace().clear();
    }

    static std::shared_ptr<const engine::FlowGraphAsset> Parse(std::string_view text,
                                                               std::string source = "test-graph.json") {
        std::string error;
        auto json = engine::ParseJson(text, source, error);
        EXPECT_TRUE(json) << error;
        // Null has two sources: text that is not JSON, which also fails the test above, and a
        // graph that the asset parser refuses, which tests may expect.
        return json ? engine::FlowGraphAsset::Parse(*json, std::move(source)) : nullptr;
    }

    // An owner of the given kind on a new object, running `text`.
    template <class Owner>
    static Owner* MakeOwner(std::string_view text, std::string name = "Owner") {
        auto asset = Parse(text);
        auto* owner = engine::GameObject::Create(std::move(name))->AddComponent<Owner>();
        // The owner is set up but not started, so a test can subscribe or change it before calling
        // Start.
        owner->SetGraphAsset(asset);
        return owner;
    }
};

} // namespace flow_test
