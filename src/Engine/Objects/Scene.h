#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/AreaState.h"

namespace engine {

class GameObject;
struct SceneData;

// A value handle to a loaded (or once loaded) scene. Equality-comparable and hashable; reads as
// invalid once the scene is unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(std::int32_t handle) : _handle(handle) {}

    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    // The asset id of the scene file, empty for scenes made in code.
    const std::string& assetId() const;
    std::int32_t handle() const { return _handle; }
    bool IsPersistent() const;
    // Root objects in hierarchy order.
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const;

    friend bool operator==(Scene a, Scene b) { return a._handle == b._handle; }

private:
    std::int32_t _handle = 0;
};

// Engine-side storage of one scene. Owned by the scene registry.
struct SceneData {
    std::int32_t handle = 0;
    std::string name;
    std::string assetId;
    std::int64_t loadOrder = 0;
    bool loaded = false;
    bool persistent = false;
    std::vector<GameObject*> roots;
    // While set, an object reparented out of the roots stays listed until
    // PruneParentedRoots drops all such objects in one pass: a scene build reparents
    // thousands of objects, and erasing each from the list would be quadratic.
    bool deferRootRemoval = false;
    void PruneParentedRoots();
};

// The scenes that exist right now, the active scene and the persistent scene.
class SceneRegistry {
public:
    static SceneData& Create(std::string name, std::string assetId = {});
    // A scene that is never loaded, listed or active: storage for templates.
    static SceneData& CreateHidden(std::string name);
    static SceneData* Find(std::int32_t handle);
    static SceneData* Find(Scene scene) { return Find(scene.handle()); }
    // The persistent scene: never unloaded, never active, destroyed last at quit.
    static SceneData& Persistent();

    static Scene GetActiveScene();
    // False (and a log line) when the scene is not loaded or is the persistent scene.
    static bool SetActiveScene(Scene scene);

    // Drops the scene's record (its objects must be gone). When it was the active scene, the
    // earliest-loaded remaining scene becomes active.
    static void Remove(std::int32_t handle);

    // Loaded scenes in load order, the persistent scene excluded.
    static std::vector<Scene> LoadedScenes();
    // The registry's storage, owned by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine

template <>
struct std::hash<engine::Scene> {
    std::size_t operator()(engine::Scene scene) const noexcept { return std::hash<std::int32_t>()(scene.handle()); }
};
