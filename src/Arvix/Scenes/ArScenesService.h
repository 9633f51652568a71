#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Types/ArScenesDatabase.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Scenes/Assets.h"

namespace Arvix::Scenes {

// The scenes service bound under IArScenesService; the container hands Init the bound
// ArScenesDatabase.
//
// One transition (load, unload or reload) runs per scene at a time, so the service never holds two
// copies of a scene and never unloads one twice:
// - a load that meets a running load or reload of the scene shares its outcome; one that meets a
//   running unload starts after it; one for a scene already open hands over that copy on a later
//   frame. Only a real load raises the load events; a shared one calls its own callback and
//   makes the scene active when asked.
// - an unload that meets a running unload shares its outcome (its callback runs, no second pair
//   of events); one that meets a running load or reload unloads the copy that comes of it.
// - a reload starts once whatever runs on the scene has finished.
// A failure (the engine's load error, or a throwing subscriber or callback) ends the transition
// where it happened and reaches every caller awaiting it; the scene no longer counts as loading,
// and it counts as loaded exactly when a copy of it is open.
//
// Once the service is destroyed, operations still waiting end with OperationCanceledException
// without touching it.
class ArScenesService : public IArScenesService {
public:
    ArScenesService();
    ~ArScenesService() override;
    ArScenesService(const ArScenesService&) = delete;
    ArScenesService& operator=(const ArScenesService&) = delete;

    // Injected: registers every scene and group of the database; a later record with the same id
    // replaces an earlier one. A scene record without a scene reference is reported (its loads
    // will fail).
    void Init(Types::ArScenesDatabase* database);

    SceneEvent& OnSceneLoad() override { return onSceneLoad; }
    SceneEvent& OnSceneUnload() override { return onSceneUnload; }
    SceneEvent& OnSceneLoaded() override { return onSceneLoaded; }
    SceneEvent& OnSceneUnloaded() override { return onSceneUnloaded; }

    bool IsLoading(const Types::ArScene& arScene) const override;
    bool IsLoading() const override { return !_loadingScenes.empty(); }
    bool IsLoaded(const Types::ArScene& arScene) const override { return _loadedScenes.contains(arScene); }
    const std::vector<Types::ArScene>& GetArScenes(const Types::ArScenesGroup& scenesGroup) const override;
    bool GetActiveScene(Types::ArScene& arScene) const override;
    engine::SceneInstance GetScene(const Types::ArScene& arScene) const override;
    bool GetActiveScene(engine::SceneInstance& sceneInstance) const override;

    Tq::Async::Task<engine::SceneInstance> LoadScene(Types::ArScene arScene, bool setActive,
                                                     LoadCallback loadCallback = {}) override;
    Tq::Async::Task<void> UnloadScene(Types::ArScene arScene, UnloadCallback unloadCallback = {}) override;
    Tq::Async::Task<engine::SceneInstance> ReloadScene(Types::ArScene arScene, UnloadCallback unloadCallback = {},
                                                       LoadCallback loadCallback = {}) override;

    static void Reflect(engine::ClassBuilder<ArScenesService>& type);

private:
    template <class V>
    using ByScene = std::unordered_map<Types::ArScene, V, Types::ArTypeHash, Types::ArTypeEquals>;

    struct Transition;
    class TransitionScope;

    std::shared_ptr<Transition> RunningTransition(const Types::ArScene& arScene) const;
    const engine::SceneRef* AssetOf(const Types::ArScene& arScene) const;
    void Remember(const Types::ArScene& arScene, const engine::SceneInstance& instance);
    void Forget(const Types::ArScene& arScene, const engine::SceneInstance& instance);
    // After a failure: drops the record of a copy that is no longer open.
    void ForgetIfClosed(const Types::ArScene& arScene);

    SceneEvent onSceneLoad;
    SceneEvent onSceneUnload;
    SceneEvent onSceneLoaded;
    SceneEvent onSceneUnloaded;
    ByScene<engine::SceneInstance> _loadedScenes;
    // Scenes in a transition, in the order their transitions began.
    std::vector<Types::ArScene> _loadingScenes;
    ByScene<engine::SceneRef> _availableScenes;
    std::unordered_map<engine::Scene, engine::SceneInstance> _sceneToSceneInstance;
    std::unordered_map<engine::SceneInstance, engine::Scene> _sceneInstanceToScene;
    std::unordered_map<engine::SceneInstance, Types::ArScene> _sceneInstanceToArScene;
    std::unordered_map<Types::ArScenesGroup, std::vector<Types::ArScene>, Types::ArTypeHash, Types::ArTypeEquals>
        _scenesMap;

    ByScene<std::shared_ptr<Transition>> _transitions;
    // False once the service is gone; operations still waiting hold a copy.
    std::shared_ptr<bool> _alive;
};

} // namespace Arvix::Scenes
