/*
 * Loads, unloads and reloads scenes as coroutines over the engine's asynchronous operations, with
 * one transition at a time per scene. A request first waits for the transition running on its
 * scene, then shares its outcome or starts its own through a TransitionScope, whose End resumes
 * the requests that waited. Four maps describe the open scenes and change together in Remember and
 * Forget. Init must run first, since loads find their scene references in the map it fills. The
 * service may be destroyed while a coroutine is suspended, so each await is followed by a check of
 * the shared alive flag.
 */
#include "Arvix/Scenes/ArScenesService.h"

#include <algorithm>
#include <coroutine>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Tq/Async/Continuation.h"
#include "Tq/Async/Exceptions.h"
#include "Tq/Async/UnityAwaiterExts.h"

namespace Arvix::Scenes {

using engine::SceneInstance;
using engine::SceneManager;
using Tq::Async::Task;
using Tq::Async::UnityAwaiterExts;
using Types::ArScene;

namespace {

// Additive, so a load or reload leaves the other open scenes in place.
constexpr engine::LoadMode kLoadMode{.additive = true, .activateOnLoad = true, .priority = 100};

// Belongs directly after each co_await, before any member is touched. The flag is read through the
// coroutine's own shared_ptr copy, so it can still be read when the service is gone.
void ThrowIfGone(const bool& alive) {
    if (!alive) throw Tq::Async::OperationCanceledException("The scenes service was destroyed.");
}

// Completes at the next async pump, where scene operations complete too.
std::shared_ptr<engine::AsyncOperation> NextPump() {
    auto operation = std::make_shared<engine::AsyncOperation>();
    // The lambda shares ownership, which keeps the operation alive until the pump runs it.
    engine::AsyncScheduler::Schedule([operation] { operation->Finish(); });
    return operation;
}

// Ends a request with a copy that another request loaded, so no load events are raised here. The
// scene becomes active before the callback, which can then rely on it.
SceneInstance Adopt(const SceneInstance& instance, bool setActive, const IArScenesService::LoadCallback& loadCallback) {
    if (setActive) SceneManager::SetActiveScene(instance.scene);
    if (loadCallback) loadCallback(instance);
    return instance;
}

// Picks the most useful name for the log: the asset's file path, else its name, else a fixed word.
std::string SourceOf(const Types::ArScenesDatabase& database) {
    if (!database.assetId().empty())
        if (const engine::AssetIndex::Entry* entry = engine::AssetIndex::Find(database.assetId()))
            return entry->path.string();
    return database.assetName().empty() ? std::string("ArScenesDatabase") : database.assetName();
}

} // namespace

// The transition running on one scene, as the requests that meet it see it.
struct ArScenesService::Transition {
    // Decides what a waiting request does next. LoadScene shares a Load or Reload and tries again
    // after an Unload; UnloadScene shares an Unload and tries again after the others; ReloadScene
    // shares none of them.
    enum class Kind { Load, Unload, Reload };

    explicit Transition(Kind kind_) : kind(kind_) {}

    Kind kind;
    bool done = false;
    std::exception_ptr error;
    SceneInstance instance;
    std::vector<Tq::Async::Continuation> waiters;

    // Resumes once the transition has ended, inside its ending. The awaiting coroutine keeps the
    // transition alive. Built by its constructor: GCC 12 destroys an aggregate-initialised
    // temporary awaiter twice.
    class Awaiter {
    public:
        explicit Awaiter(Transition& transition_) : transition(&transition_) {}
        bool await_ready() const noexcept { return transition->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            transition->waiters.push_back(Tq::Async::Continuation::Of(handle));
        }
        void await_resume() const noexcept {}

    private:
        Transition* transition;
    };
};

// Registers a transition and lists its scene as loading for as long as it runs; whatever way the
// operation ends (normally, failing, or its frame destroyed unfinished), both are undone.
class ArScenesService::TransitionScope {
public:
    // Callers must not await between their last look at RunningTransition and this constructor;
    // that is what keeps a scene to one transition.
    TransitionScope(ArScenesService& service, const ArScene& scene, Transition::Kind kind)
        : _service(&service), _alive(service._alive), _scene(scene), _transition(std::make_shared<Transition>(kind)) {
        service._transitions.insert_or_assign(scene, _transition);
        service._loadingScenes.push_back(scene);
    }
    TransitionScope(const TransitionScope&) = delete;
    TransitionScope& operator=(const TransitionScope&) = delete;

    // Dropped unfinished (its engine operation will never complete): the requests waiting on it
    // are dropped too, which cancels their tasks.
    ~TransitionScope() {
        if (_ended) return;
        // With the service gone its maps are gone too, so only the transition, which is owned
        // jointly, is touched.
        if (*_alive) {
            Unlist();
            Unregister();
        }
        _transition->done = true;
        // Moved to a local first, so that dropping the waiting coroutines does not work on a list
        // still reachable through the transition.
        std::vector<Tq::Async::Continuation> waiters = std::move(_transition->waiters);
        waiters.clear();
    }

    // Removes the scene's loading entry; later calls do nothing.
    void Unlist() {
        // Operations call this before their load or unload callbacks and End calls it again, so
        // the flag keeps the entry from being removed twice.
        if (!_listed || !*_alive) return;
        _listed = false;
        auto& loading = _service->_loadingScenes;
        if (auto it = std::find(loading.begin(), loading.end(), _scene); it != loading.end()) loading.erase(it);
    }

    // Ends the transition and resumes the requests that met it, in the order they came.
    void End(std::exception_ptr error, const SceneInstance& instance) {
        // Tells the destructor that nothing is left to undo.
        _ended = true;
        if (*_alive) {
            Unlist();
            // Must come before the waiters resume: they look for a running transition again and
            // would otherwise find this finished one.
            Unregister();
            if (error) _service->ForgetIfClosed(_scene);
        }
        _transition->error = std::move(error);
        _transition->instance = instance;
        // The outcome is complete before anyone resumes, since waiters read error and instance
        // straight away.
        _transition->done = true;
        std::vector<Tq::Async::Continuation> waiters = std::move(_transition->waiters);
        // Each waiter runs inside this loop and may start a new transition. Say a load ends with
        // an unload and then a second load waiting: the unload resumes first and registers its own
        // transition, so the second load finds a newer one, waits for it and then loads again.
        for (Tq::Async::Continuation& waiter : waiters) waiter();
    }

private:
    void Unregister() {
        auto& transitions = _service->_transitions;
        // Erases its own entry only; a different transition registered for the scene stays.
        if (auto it = transitions.find(_scene); it != transitions.end() && it->second == _transition)
            transitions.erase(it);
    }

    // Used only while _alive holds true, because the scope can outlive the service inside a
    // suspended coroutine.
    ArScenesService* _service;
    std::shared_ptr<bool> _alive;
    ArScene _scene;
    std::shared_ptr<Transition> _transition;
    bool _listed = true;
    bool _ended = false;
};

ArScenesService::ArScenesService() : _alive(std::make_shared<bool>(true)) {}

// Coroutines still suspended see this through their own copy of the pointer and stop when they
// resume.
ArScenesService::~ArScenesService() { *_alive = false; }

void ArScenesService::Reflect(engine::ClassBuilder<ArScenesService>& type) {
    type.Bases<IArScenesService>().Method("Init", &ArScenesService::Init, engine::Access::Public);
}

// Fills two lookups from the database: scene to scene reference for loading, and group to its
// scenes for GetArScenes.
void ArScenesService::Init(Types::ArScenesDatabase* database) {
    if (!database) {
        engine::Log::Error("ArScenesService: no ArScenesDatabase is bound; no scene can be loaded");
        return;
    }
    const auto& groups = database->Groups();
    // Scenes the database lists before their content exists are expected; one line names them all.
    std::string unbuilt;
    int unbuiltCount = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& records = groups[g].Scenes();
        std::vector<ArScene> scenes;
        scenes.reserve(records.size());
        for (std::size_t s = 0; s < records.size(); ++s) {
            const Types::ArSceneContainer& record = records[s];
            // One new identifier serves both as list entry and as map key; a key met again takes
            // the later reference. A record without a reference is entered too, so loading it
            // reaches the engine instead of ending as an unknown scene.
            _availableScenes[scenes.emplace_back(record.Id_(), record.Name_())] = record.Scene();
            if (!record.Scene().IsSet()) {
                // The counter is tested before it grows, so the first name gets no separator:
                // 'A/x' and then 'A/y' give "'A/x', 'A/y'" with a count of 2.
                unbuilt += fmt::format("{}'{}/{}'", unbuiltCount++ ? ", " : "", groups[g].Name_(), record.Name_());
            }
        }
        _scenesMap[Types::ArScenesGroup(groups[g].Id_(), groups[g].Name_())] = std::move(scenes);
    }
    if (unbuiltCount > 0)
        engine::Log::Warning("{}: {} scenes have no scene reference yet, and loading them will fail: {}",
                             SourceOf(*database), unbuiltCount, unbuilt);
}

// Also true during an unload, because TransitionScope lists the scene for every kind of
// transition.
bool ArScenesService::IsLoading(const ArScene& arScene) const {
    return std::find(_loadingScenes.begin(), _loadingScenes.end(), arScene) != _loadingScenes.end();
}

const std::vector<ArScene>& ArScenesService::GetArScenes(const Types::ArScenesGroup& scenesGroup) const {
    // Gives unknown groups a list that outlives the call, as the method returns a reference.
    static const std::vector<ArScene> none;
    const auto it = _scenesMap.find(scenesGroup);
    return it == _scenesMap.end() ? none : it->second;
}

// Goes from the engine's active scene to its instance and from there to the identifier. It gives
// false when the active scene was not opened through this service.
bool ArScenesService::GetActiveScene(ArScene& arScene) const {
    const auto instance = _sceneToSceneInstance.find(SceneManager::GetActiveScene());
    if (instance != _sceneToSceneInstance.end()) {
        if (const auto found = _sceneInstanceToArScene.find(instance->second); found != _sceneInstanceToArScene.end()) {
            arScene = found->second;
            return true;
        }
    }
    // The caller's value is overwritten on failure too, so the return value is what tells whether
    // a scene was found.
    arScene = ArScene();
    return false;
}

SceneInstance ArScenesService::GetScene(const ArScene& arScene) const {
    const auto it = _loadedScenes.find(arScene);
    return it == _loadedScenes.end() ? SceneInstance{} : it->second;
}

bool ArScenesService::GetActiveScene(SceneInstance& sceneInstance) const {
    const auto it = _sceneToSceneInstance.find(SceneManager::GetActiveScene());
    sceneInstance = it == _sceneToSceneInstance.end() ? SceneInstance{} : it->second;
    return it != _sceneToSceneInstance.end();
}

// Returns shared ownership, since a waiting request still reads the transition after it has left
// the map.
std::shared_ptr<ArScenesService::Transition> ArScenesService::RunningTransition(const ArScene& arScene) const {
    const auto it = _transitions.find(arScene);
    return it == _transitions.end() ? nullptr : it->second;
}

const engine::SceneRef* ArScenesService::AssetOf(const ArScene& arScene) const {
    const auto it = _availableScenes.find(arScene);
    return it == _availableScenes.end() ? nullptr : &it->second;
}

// The four maps are views of the same open scenes; an entry added here must be removed from all of
// them in Forget.
void ArScenesService::Remember(const ArScene& arScene, const SceneInstance& instance) {
    _loadedScenes.insert_or_assign(arScene, instance);
    _sceneInstanceToScene.insert_or_assign(instance, instance.scene);
    _sceneInstanceToArScene.insert_or_assign(instance, arScene);
    _sceneToSceneInstance.insert_or_assign(instance.scene, instance);
}

void ArScenesService::Forget(const ArScene& arScene, const SceneInstance& instance) {
    engine::Scene scene = instance.scene;
    // Prefers the scene recorded at load time, which is the key that _sceneToSceneInstance was
    // filled with.
    if (const auto it = _sceneInstanceToScene.find(instance); it != _sceneInstanceToScene.end()) scene = it->second;
    _loadedScenes.erase(arScene);
    _sceneInstanceToScene.erase(instance);
    _sceneInstanceToArScene.erase(instance);
    _sceneToSceneInstance.erase(scene);
}

// Runs after a failed transition: a scene that the engine no longer has loaded leaves the maps,
// while one that is still loaded stays recorded.
void ArScenesService::ForgetIfClosed(const ArScene& arScene) {
    const auto it = _loadedScenes.find(arScene);
    // The instance is copied because Forget erases the map entry it would otherwise refer to, and
    // goes on using it.
    if (it != _loadedScenes.end() && !it->second.IsLoaded()) Forget(arScene, SceneInstance(it->second));
}

// Arguments are taken by value, since the coroutine outlives the call. An unlisted scene ends with
// an empty instance and neither callback nor event.
Task<SceneInstance> ArScenesService::LoadScene(ArScene arScene, bool setActive, LoadCallback loadCallback) {
    const engine::SceneRef* asset = AssetOf(arScene);
    if (!asset) co_return SceneInstance{};
    // Copied before the first await; the pointer leads into a map that may be gone afterwards.
    const engine::SceneRef reference = *asset;
    const std::shared_ptr<bool> alive = _alive;

    bool handOverDue = false;
    for (;;) {
        std::shared_ptr<Transition> running = RunningTransition(arScene);
        if (running) {
            co_await Transition::Awaiter(*running);
            ThrowIfGone(*alive);
            if (running->kind == Transition::Kind::Unload) continue;
            // A request that met the same transition earlier may already have started a newer one
            // (an unload): the finished copy is then not what this request ends with.
            if (const auto newer = RunningTransition(arScene); newer && newer != running) continue;
            // Requests that waited on a failed load or reload fail with the same error.
            if (running->error) std::rethrow_exception(running->error);
            co_return Adopt(running->instance, setActive, loadCallback);
        }
        if (!IsLoaded(arScene)) break;
        // Already open: hand that copy over, but never inside the call.
        if (handOverDue) co_return Adopt(GetScene(arScene), setActive, loadCallback);
        co_await UnityAwaiterExts::GetAwaiter(NextPump());
        ThrowIfGone(*alive);
        // The loop goes round once more after the pump, because the scene may have been closed or
        // begun to unload meanwhile.
        handOverDue = true;
    }

    TransitionScope scope(*this, arScene, Transition::Kind::Load);
    SceneInstance instance;
    std::exception_ptr failure;
    try {
        // Raised inside the try, so an exception from a listener also ends the transition and
        // reaches the waiters.
        onSceneLoad.Raise(arScene);
        const auto operation = SceneManager::LoadSceneAsync(reference, kLoadMode);
        co_await UnityAwaiterExts::GetAwaiter(operation);
        ThrowIfGone(*alive);
        instance = operation->result();
        // IsLoading is already false when the callback and onSceneLoaded run, yet the transition
        // stays registered, so requests made from them wait until End.
        scope.Unlist();
        Remember(arScene, instance);
        if (setActive) SceneManager::SetActiveScene(instance.scene);
        if (loadCallback) loadCallback(instance);
        onSceneLoaded.Raise(arScene);
    } catch (...) {
        failure = std::current_exception();
    }
    // One path for success and failure. Waiters resume inside this call, before this request's own
    // task completes; if the service is gone, they stop at their own check.
    scope.End(failure, instance);
    if (failure) std::rethrow_exception(failure);
    co_return instance;
}

Task<void> ArScenesService::UnloadScene(ArScene arScene, UnloadCallback unloadCallback) {
    const std::shared_ptr<bool> alive = _alive;
    for (;;) {
        std::shared_ptr<Transition> running = RunningTransition(arScene);
        if (!running) break;
        co_await Transition::Awaiter(*running);
        ThrowIfGone(*alive);
        // After a load or reload the scene may be open, so the loop looks again and goes on to
        // close it.
        if (running->kind != Transition::Kind::Unload) continue;
        // The same holds the other way: a load started since means the scene is not closed.
        if (const auto newer = RunningTransition(arScene); newer && newer != running) continue;
        if (running->error) std::rethrow_exception(running->error);
        // The scene was closed by the request it met: the callback still runs, but the unload
        // events are not raised again.
        if (unloadCallback) unloadCallback();
        co_return;
    }
    // Returns without the callback; SceneOperation recognises this end by the finished task.
    if (!IsLoaded(arScene)) co_return;

    TransitionScope scope(*this, arScene, Transition::Kind::Unload);
    std::exception_ptr failure;
    try {
        onSceneUnload.Raise(arScene);
        // A copy, because Forget needs the instance after the await.
        const SceneInstance instance = GetScene(arScene);
        const auto operation = SceneManager::UnloadSceneAsync(instance, true);
        co_await UnityAwaiterExts::GetAwaiter(operation);
        ThrowIfGone(*alive);
        scope.Unlist();
        Forget(arScene, instance);
        if (unloadCallback) unloadCallback();
        onSceneUnloaded.Raise(arScene);
    } catch (...) {
        failure = std::current_exception();
    }
    // The empty instance is not read by waiters, since LoadScene starts over after an Unload.
    scope.End(failure, SceneInstance{});
    if (failure) std::rethrow_exception(failure);
}

// Waits out every running transition and then does a reload of its own, so two requests made
// together reload the scene twice, one after the other.
Task<SceneInstance> ArScenesService::ReloadScene(ArScene arScene, UnloadCallback unloadCallback,
                                                 LoadCallback loadCallback) {
    const std::shared_ptr<bool> alive = _alive;
    for (;;) {
        std::shared_ptr<Transition> running = RunningTransition(arScene);
        if (!running) break;
        co_await Transition::Awaiter(*running);
        ThrowIfGone(*alive);
    }
    if (!IsLoaded(arScene)) co_return SceneInstance{};
    ArScene active;
    // Noted before the unload, because afterwards the scene is no longer there to be found active.
    const bool wasActive = GetActiveScene(active) && active == arScene;
    const engine::SceneRef* asset = AssetOf(arScene);
    const engine::SceneRef reference = asset ? *asset : engine::SceneRef{};

    // One transition spans both halves, so a load requested between them waits for the new copy
    // instead of starting its own.
    TransitionScope scope(*this, arScene, Transition::Kind::Reload);
    SceneInstance instance;
    std::exception_ptr failure;
    try {
        onSceneUnload.Raise(arScene);
        const SceneInstance previous = GetScene(arScene);
        const auto unloading = SceneManager::UnloadSceneAsync(previous, true);
        co_await UnityAwaiterExts::GetAwaiter(unloading);
        ThrowIfGone(*alive);
        // The old copy leaves the maps before the load begins, so a load that fails leaves no
        // stale entry.
        Forget(arScene, previous);
        if (unloadCallback) unloadCallback();
        onSceneUnloaded.Raise(arScene);

        onSceneLoad.Raise(arScene);
        const auto loading = SceneManager::LoadSceneAsync(reference, kLoadMode);
        co_await UnityAwaiterExts::GetAwaiter(loading);
        ThrowIfGone(*alive);
        instance = loading->result();
        // Comes only now, so IsLoading stays true through both halves, including the unload
        // callback.
        scope.Unlist();
        Remember(arScene, instance);
        // Makes the new copy active only if the old one was; otherwise the active scene is left
        // alone.
        if (wasActive) SceneManager::SetActiveScene(instance.scene);
        if (loadCallback) loadCallback(instance);
        onSceneLoaded.Raise(arScene);
    } catch (...) {
        failure = std::current_exception();
    }
    scope.End(failure, instance);
    if (failure) std::rethrow_exception(failure);
    co_return instance;
}

} // namespace Arvix::Scenes
