/*
 * Gives the node-canvas tests fake scenes, UI and events services, a context root that binds them,
 * and a fixture that runs one task or condition inside a small JSON graph. A test calls MakeRoot,
 * starts a graph with RunAction or RunCondition, advances frames, then reads what the fakes
 * recorded together with `result` or Hits(). Scene operations stay pending on a Gate until the
 * test answers them, so waiting can be observed. The root binds plain pointers to the fakes, which
 * belong to the fixture and must outlive their use by graphs.
 */
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/Events/ArListenerException.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/NodeCanvas/NodeCanvasTypes.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Core/Log.h"
#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Flow/FlowGraphAsset.h"
#include "Engine/Flow/FlowGraphAssets.h"
#include "Engine/Flow/StateMachine.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "Engine/Flow/TaskFactory.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Support/AsyncTest.h"
#include "Tq/Async/Continuation.h"
#include "Tq/Async/Task.h"

namespace nc_fixtures {

using Arvix::Events::ArEvent;
using Arvix::Types::ArButton;
using Arvix::Types::ArScene;
using Arvix::Types::ArScreen;
using Arvix::Types::ArToggle;
using Arvix::UI::ArScreenState;
using engine::SceneInstance;
using Tq::Async::Task;

// A scenes-service task the test finishes by hand: Finish completes it, Fail faults it.
struct Gate {
    // Room for one waiter; a second coroutine awaiting the same gate would replace the first.
    Tq::Async::Continuation waiting;
    bool open = false;
    // Empty means success, so a failure needs a non-empty text.
    std::string failure;
    void Open() {
        // Set before resuming, so code that awaits the gate from then on does not suspend. The
        // continuation is moved to a local first and runs from there, not from the member.
        open = true;
        if (auto next = std::move(waiting)) next();
    }
};
// The gate owns the suspended coroutine, so a raw pointer back to it is enough.
struct GateAwaiter {
    Gate* gate;
    // An open gate skips suspension altogether; this is how an ignored scene call finishes without
    // being answered.
    bool await_ready() const { return gate->open; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        gate->waiting = Tq::Async::Continuation::Of(handle);
    }
    void await_resume() const {
        // Runs inside the awaiting coroutine, so the exception becomes the fault of the task that
        // the service returned.
        if (!gate->failure.empty()) throw std::runtime_error(gate->failure);
    }
};
inline Task<SceneInstance> WaitFor(Gate* gate) {
    co_await GateAwaiter{gate};
    co_return SceneInstance{};
}
inline Task<void> WaitForVoid(Gate* gate) { co_await GateAwaiter{gate}; }

// Records every call; operations stay pending until the test answers them. `ignore` makes the
// service behave as it does for a scene it does nothing for: finished at once, no callback.
class FakeScenes final : public Arvix::Scenes::IArScenesService {
public:
    // One recorded request with the callbacks the caller passed in. The test ends it with Complete
    // or Fail, once, in place of the real service.
    struct Call {
        std::string what;
        ArScene scene;
        bool setActive = false;
        LoadCallback load;
        UnloadCallback unload;
        std::shared_ptr<Gate> gate = std::make_shared<Gate>();
        // The service's callback, then the end of its task.
        void Complete() {
            if (load) load(SceneInstance{});
            // A reload also carries an unload callback, but Complete leaves that one alone; a test
            // that wants it called does so itself.
            if (unload && what == "unload") unload();
            gate->Open();
        }
        void Fail(std::string message) {
            // The text has to be in place before the gate opens, because Open resumes the waiter
            // at once and the waiter reads it. Neither callback is called on this path.
            gate->failure = std::move(message);
            gate->Open();
        }
    };

    bool ignore = false;
    // While false, both GetActiveScene overloads report that there is no active scene, and
    // `active` is ignored.
    bool hasActive = false;
    ArScene active{"11111111-1111-4111-8111-111111111111", "Levels/Active"};
    std::vector<ArScene> loaded;
    // Held by pointer, so references from Record stay valid when the vector grows, and a test can
    // keep a call for later. The tasks hold raw pointers to the gates, so clear this list when the
    // operations in it have been answered.
    std::vector<std::shared_ptr<Call>> calls;

    // The list must not be empty.
    Call& Last() { return *calls.back(); }

    SceneEvent& OnSceneLoad() override { return load; }
    SceneEvent& OnSceneUnload() override { return unload; }
    SceneEvent& OnSceneLoaded() override { return loadedEvent; }
    SceneEvent& OnSceneUnloaded() override { return unloaded; }
    bool IsLoading(const ArScene&) const override { return false; }
    bool IsLoading() const override { return false; }
    bool IsLoaded(const ArScene& scene) const override {
        for (const ArScene& s : loaded)
            if (s == scene) return true;
        return false;
    }
    const std::vector<ArScene>& GetArScenes(const Arvix::Types::ArScenesGroup&) const override { return loaded; }
    bool GetActiveScene(ArScene& scene) const override {
        // The output is overwritten in both cases, so a caller sees an empty scene and not its old
        // value when there is no active one.
        scene = hasActive ? active : ArScene{};
        return hasActive;
    }
    SceneInstance GetScene(const ArScene&) const override { return {}; }
    bool GetActiveScene(SceneInstance& instance) const override {
        instance = {};
        return hasActive;
    }
    Task<SceneInstance> LoadScene(ArScene scene, bool setActive, LoadCallback callback) override {
        auto& call = Record("load", scene, std::move(callback), nullptr);
        // Record has no parameter for this flag, so it is filled in afterwards; for the other
        // operations it stays false.
        call.setActive = setActive;
        return WaitFor(call.gate.get());
    }
    Task<void> UnloadScene(ArScene scene, UnloadCallback callback) override {
        return WaitForVoid(Record("unload", scene, nullptr, std::move(callback)).gate.get());
    }
    Task<SceneInstance> ReloadScene(ArScene scene, UnloadCallback unloadCallback, LoadCallback loadCallback) override {
        return WaitFor(Record("reload", scene, std::move(loadCallback), std::move(unloadCallback)).gate.get());
    }

    // The fake does not raise these itself, and completing a call does not change `loaded` either.
    // Tests raise the events and edit the list to play the service's part. The event `load` here
    // is separate from the callback `load` in a Call.
    SceneEvent load, unload, loadedEvent, unloaded;

private:
    Call& Record(std::string what, ArScene scene, LoadCallback loadCallback, UnloadCallback unloadCallback) {
        auto call = std::make_shared<Call>();
        call->what = std::move(what);
        call->scene = std::move(scene);
        call->load = std::move(loadCallback);
        call->unload = std::move(unloadCallback);
        // Opened before the caller awaits it, with no failure text and no callback run: the task
        // simply succeeds.
        if (ignore) call->gate->open = true;
        calls.push_back(call);
        return *call;
    }
};

// Screen states by id, and a log of the requests.
class FakeUI final : public Arvix::UI::IArUIService {
public:
    std::vector<std::string> log;
    // Showing and Closing last until a test calls ScreenShownCallback or ScreenClosedCallback; the
    // fake does not advance them itself.
    std::unordered_map<std::string, ArScreenState> states;

    bool IsLoaded() const override { return true; }
    engine::Event<const ArScreen&>& OnShowScreen() override { return show; }
    engine::Event<const ArScreen&>& OnCloseScreen() override { return close; }
    engine::Event<const ArScreen&>& OnScreenShown() override { return shown; }
    engine::Event<const ArScreen&>& OnScreenClosed() override { return closed; }
    engine::Event<const ArButton&>& OnButtonClick() override { return button; }
    engine::Event<const ArToggle&, bool>& OnToggleClick() override { return toggle; }
    void ShowScreen(const ArScreen& screen) override {
        log.push_back("show " + screen.ToString());
        states[screen.Id_()] = ArScreenState::Showing;
    }
    void CloseScreen(const ArScreen& screen) override {
        log.push_back("close " + screen.ToString());
        states[screen.Id_()] = ArScreenState::Closing;
    }
    ArScreenState GetScreenState(const ArScreen& screen) const override {
        auto it = states.find(screen.Id_());
        // A screen that was not requested before counts as closed.
        return it == states.end() ? ArScreenState::Closed : it->second;
    }
    engine::GameObject* GetScreenRootGO(const ArScreen&) const override { return nullptr; }
    void Register(const ArScreen&, engine::GameObject*) override {}
    void Unregister(const ArScreen&) override {}
    void ScreenShownCallback(const ArScreen& screen) override { states[screen.Id_()] = ArScreenState::Shown; }
    void ScreenClosedCallback(const ArScreen& screen) override { states[screen.Id_()] = ArScreenState::Closed; }
    void ButtonClickCallback(const ArButton& b) override {
        // Logged before the event is raised, so a click stands ahead of whatever its handlers log,
        // such as a "close" entry. A click without an identifier is logged but not raised.
        log.push_back("button " + b.ToString() + (b.IsNone() ? " (none)" : ""));
        if (!b.IsNone()) button.Raise(b);
    }
    void ToggleClickCallback(const ArToggle& t, bool value) override {
        log.push_back("toggle " + t.ToString() + (value ? " on" : " off"));
        if (!t.IsNone()) toggle.Raise(t, value);
    }

    engine::Event<const ArScreen&> show, close, shown, closed;
    engine::Event<const ArButton&> button;
    engine::Event<const ArToggle&, bool> toggle;

protected:
    bool FindButtonContainer(const ArButton&, const Arvix::Types::ArButtonContainer*&) const override { return false; }
};

// Listeners by event id; one signature per event, as the real service keeps it.
class FakeEvents final : public Arvix::Events::IArEventsService {
public:
    struct Listener {
        std::string event;
        // Kept with each listener so that a later one for the same event can be compared with it.
        Arvix::Events::detail::ArSignature signature;
        std::shared_ptr<const Arvix::Events::detail::ArListenerCore> core;
    };
    std::vector<Listener> listeners;
    std::vector<std::string> broadcasts;
    bool refuseBroadcasts = false;

    std::size_t ListenerCount(const ArEvent& e) const {
        std::size_t n = 0;
        for (const auto& l : listeners) n += l.event == e.Id_();
        return n;
    }

protected:
    void AddAnyListener(const ArEvent& e, const Arvix::Events::detail::ArSignature& signature,
                        std::shared_ptr<const Arvix::Events::detail::ArListenerCore> core) override {
        // An empty event or a null listener is dropped silently, so a condition without an event
        // leaves the list empty.
        if (e.IsNone() || !core) return;
        // Checked before the insertion, so a refused listener leaves the list as it was.
        for (const auto& l : listeners)
            if (l.event == e.Id_() && !(l.signature == signature))
                throw Arvix::Events::ArListenerException("listener of another signature");
        listeners.push_back({e.Id_(), signature, std::move(core)});
    }
    void RemoveAnyListener(const ArEvent& e, const Arvix::Events::detail::ArSignature&,
                           const std::shared_ptr<const Arvix::Events::detail::ArListenerCore>& core) override {
        // Compares listeners by their own Same, not by pointer, and removes each match for this
        // event.
        std::erase_if(listeners, [&](const Listener& l) { return l.event == e.Id_() && l.core->Same(*core); });
    }
    void BroadcastAny(const ArEvent& e, const Arvix::Events::detail::ArSignature& signature,
                      const void* const* args) override {
        // Comes before the recording, so a refused broadcast leaves no entry in `broadcasts`.
        if (refuseBroadcasts) throw std::runtime_error("broadcast refused");
        broadcasts.push_back(e.ToString());
        // Iterates over a copy because a listener may add or remove listeners while it runs. One
        // removed during the broadcast is still called in this round, and one added waits for the
        // next.
        auto snapshot = listeners;
        for (const auto& l : snapshot)
            if (l.event == e.Id_()) l.core->Invoke(e, signature, args);
    }
};

// The smallest context root: binds what the test hands it.
class TestRoot final : public engine::ComponentOf<TestRoot, Arvix::Core::ArContextRoot> {
public:
    TestRoot() = default;
    explicit TestRoot(std::function<void(Arvix::Core::ArContainer&)> setup_) : setup(std::move(setup_)) {}
    std::function<void(Arvix::Core::ArContainer&)> setup;

protected:
    void PreInit() override {}
    void Setup(Arvix::Core::ArContainer& container) override {
        // The default constructor leaves `setup` empty, and calling an empty std::function would
        // throw.
        if (setup) setup(container);
    }
    void Init(Arvix::Core::IArContainer&) override {}
};

// Counts its runs; ends at once.
inline int& Hits() {
    // A local static of an inline function is one object for the whole program, so the test files
    // linked together share this counter. SetUp clears it between tests.
    static int hits = 0;
    return hits;
}
class CountAction final : public engine::ActionTask {
protected:
    void OnExecute() override {
        ++Hits();
        End(true);
    }
    BOOST_DESCRIBE_CLASS(CountAction, (engine::ActionTask), (), (), ())
};

inline void RegisterFixtureTypes() {
    Arvix::NodeCanvas::RegisterNodeCanvasTypes();
    // Runs once for each suite built on the fixture, while the factory is global, hence the lookup
    // first.
    if (!engine::TaskFactory::Find("CountAction")) engine::TaskFactory::Register<CountAction>("CountAction");
}

inline const char* kScreenId = "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d0001";
inline const char* kSceneId = "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d0002";
inline const char* kButtonId = "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d0003";
inline const char* kToggleId = "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d0004";
inline const char* kEventId = "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d0005";

// An identifier as graph files write it.
inline std::string Id(const char* id, const char* name) {
    // The parts are pasted in without escaping, so neither may contain a quote or a backslash.
    // Id(kEventId, "Game/Death") gives an object with an "id" and a "name" member.
    return std::string(R"({"id": ")") + id + R"(", "name": ")" + name + R"("})";
}

// Base of the node-canvas suites. A derived SetUp has to call this one first; MakeRoot is left to
// the test, so that it can choose the bindings or do without a context.
class NodeCanvasTest : public testing_support::AsyncTest {
protected:
    static void SetUpTestSuite() { RegisterFixtureTypes(); }
    void SetUp() override {
        AsyncTest::SetUp();
        Hits() = 0;
    }

    // A context root binding the three fakes under their interfaces.
    void MakeRoot(bool bindScenes = true, bool bindUI = true, bool bindEvents = true) {
        // The function is stored in the root and run from its Setup, so the flags are captured by
        // value and not by reference.
        engine::GameObject::Create("Context")->AddComponent<TestRoot>([=, this](Arvix::Core::ArContainer& c) {
            if (bindScenes) c.Bind<Arvix::Scenes::IArScenesService>(&scenes);
            if (bindUI) c.Bind<Arvix::UI::IArUIService>(&ui);
            if (bindEvents) c.Bind<Arvix::Events::IArEventsService>(&events);
        });
    }

    static std::shared_ptr<const engine::FlowGraphAsset> Parse(const std::string& text) {
        std::string error;
        auto json = engine::ParseJson(text, "test-graph.json", error);
        // A parse error marks the test as failed but does not stop it; the caller gets a null
        // asset.
        EXPECT_TRUE(json) << error;
        return json ? engine::FlowGraphAsset::Parse(*json, "test-graph.json") : nullptr;
    }

    // A tree whose root runs one action task given as JSON; `result` gets the run's outcome.
    engine::BehaviourTreeOwner* RunAction(const std::string& task) {
        auto* owner = engine::GameObject::Create("Flow")->AddComponent<engine::BehaviourTreeOwner>();
        // The task text is pasted in as it is, and the last two braces close the root node and the
        // graph.
        owner->SetGraphAsset(Parse(R"({"id": "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d00a0", "kind": "flowgraph",
            "graph": "behaviourTree", "root": {"node": "Action", "task": )" +
                                   task + "}}"));
        // Subscribed before Start, so that a run which ends at once is still noticed. Restarting
        // the same owner reports through this same subscription.
        subscriptions.push_back(owner->finished.Subscribe([this](bool success) { result = success; }));
        owner->Start();
        return owner;
    }

    // A machine that waits in "Wait" for the condition and counts each pass in Hits (it goes back
    // to "Wait" on the next tick).
    engine::StateMachineOwner* RunCondition(const std::string& condition) {
        auto* owner = engine::GameObject::Create("Flow")->AddComponent<engine::StateMachineOwner>();
        // The blackboard variable "scene" carries the same id as kSceneId, so a condition can
        // refer to it by {"var": "scene"} and match events raised for that scene.
        owner->SetGraphAsset(Parse(R"({"id": "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d00a1", "kind": "flowgraph",
            "graph": "stateMachine", "start": "Wait",
            "blackboard": [{"name": "scene", "type": "ArScene", "value": {"id": "5c0c5b8e-8d0e-4b8a-9a57-0c2c2a6d0002", "name": "Levels/One"}}],
            "states": [{"name": "Wait", "transitions": [{"to": "Hit", "condition": )" +
                                   condition + R"(}]},
                       {"name": "Hit", "actions": [{"type": "CountAction"}], "transitions": [{"to": "Wait"}]}]})"));
        owner->Start();
        return owner;
    }

    FakeScenes scenes;
    FakeUI ui;
    FakeEvents events;
    // Empty until a run finishes, which tells a pending run from a failed one. It keeps the last
    // outcome, so tests with several runs reset it.
    std::optional<bool> result;
    // Declared last and so destroyed first, before `result`, which the handlers write to.
    std::vector<engine::Subscription> subscriptions;
};

} // namespace nc_fixtures
