#pragma once

#include <functional>
#include <vector>

#include "Arvix/Core/IArService.h"
#include "Arvix/Types/ArScene.h"
#include "Arvix/Types/ArScenesGroup.h"
#include "Engine/Core/Event.h"
#include "Engine/Scenes/SceneManager.h"
#include "Tq/Async/Task.h"

namespace Arvix::Scenes {

// The only way the game opens and closes scenes. Scenes are loaded additively (the open ones stay
// open), unloaded and reloaded by their identifier; four events surround every transition. Loads
// and unloads complete at the async pump of a later frame. Main thread only.
//
// Callers may await the returned task or rely on the callbacks and events:
//     scenes.LoadScene(ArScenes::General_x_UI, false, [](const engine::SceneInstance&) { ... });
//     engine::SceneInstance level = co_await scenes.LoadScene(levelScene, true);
class IArScenesService : public virtual Core::IArService {
public:
    using SceneEvent = engine::Event<const Types::ArScene&>;
    using LoadCallback = std::function<void(const engine::SceneInstance&)>;
    using UnloadCallback = std::function<void()>;

    ~IArScenesService() override = default;

    // A load, or the load half of a reload, starts.
    virtual SceneEvent& OnSceneLoad() = 0;
    // An unload, or the unload half of a reload, starts.
    virtual SceneEvent& OnSceneUnload() = 0;
    // A load has finished, after the caller's callback.
    virtual SceneEvent& OnSceneLoaded() = 0;
    // An unload has finished, after the caller's callback.
    virtual SceneEvent& OnSceneUnloaded() = 0;

    // The scene is being loaded, unloaded or reloaded.
    virtual bool IsLoading(const Types::ArScene& arScene) const = 0;
    // Some scene is.
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded(const Types::ArScene& arScene) const = 0;
    // The group's scenes in database order; empty for a group that is not registered.
    virtual const std::vector<Types::ArScene>& GetArScenes(const Types::ArScenesGroup& scenesGroup) const = 0;
    // The engine's active scene when it was opened through the service; otherwise false and a
    // fresh identifier named "None".
    virtual bool GetActiveScene(Types::ArScene& arScene) const = 0;
    // The loaded copy of the scene, or the empty instance.
    virtual engine::SceneInstance GetScene(const Types::ArScene& arScene) const = 0;
    // As above, giving the loaded copy, or the empty instance and false.
    virtual bool GetActiveScene(engine::SceneInstance& sceneInstance) const = 0;

    // Loads the scene additively and, when asked, makes it the active scene. A scene the database
    // does not list gives the empty instance at once, with no event and no callback. A scene that
    // is already open (or on its way) is not loaded a second time: the caller receives that copy.
    virtual Tq::Async::Task<engine::SceneInstance> LoadScene(Types::ArScene arScene, bool setActive,
                                                             LoadCallback loadCallback = {}) = 0;
    // Unloads the scene. One that is not loaded completes at once, with no event and no callback.
    virtual Tq::Async::Task<void> UnloadScene(Types::ArScene arScene, UnloadCallback unloadCallback = {}) = 0;
    // Unloads the scene and loads it again, active again if it was. One that is not loaded gives
    // the empty instance at once, with no event and no callback.
    virtual Tq::Async::Task<engine::SceneInstance> ReloadScene(Types::ArScene arScene,
                                                               UnloadCallback unloadCallback = {},
                                                               LoadCallback loadCallback = {}) = 0;
};

} // namespace Arvix::Scenes
