#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Objects/Scene.h"
#include "Engine/Scenes/Assets.h"

namespace engine {

// A loaded scene as the load operation hands it over.
struct SceneInstance {
    Scene scene;
    bool IsValid() const { return scene.IsValid(); }
    bool IsLoaded() const { return scene.isLoaded(); }
    friend bool operator==(const SceneInstance& a, const SceneInstance& b) { return a.scene == b.scene; }
};

struct LoadMode {
    bool additive = true;
    bool activateOnLoad = true;
    int priority = 0; // accepted and ignored
};

class SceneLoadOperation : public AsyncOperation {
public:
    const SceneInstance& result() const { return _result; }

private:
    friend class SceneManager;
    SceneInstance _result;
};

// Scene loading and unloading. Both always complete at the async pump of a later frame, never
// inside the call. A load that fails (missing file, bad JSON, unknown id) creates nothing and
// completes with an error. Making a loaded scene active is the caller's separate step.
class SceneManager {
public:
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const SceneRef& scene, LoadMode mode = {});
    static std::shared_ptr<SceneLoadOperation> LoadSceneFileAsync(const std::filesystem::path& file,
                                                                  LoadMode mode = {});
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene, bool unloadEmbeddedObjects = true);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const SceneInstance& instance,
                                                            bool unloadEmbeddedObjects = true) {
        return UnloadSceneAsync(instance.scene, unloadEmbeddedObjects);
    }
    // Nothing is cached beyond what scenes reference, so this only completes later.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssetsAsync();

    static Scene GetActiveScene() { return SceneRegistry::GetActiveScene(); }
    static bool SetActiveScene(Scene scene) { return SceneRegistry::SetActiveScene(scene); }

    // Builds a scene document at once (tools and tests); false with the reason when it cannot.
    static bool LoadSceneFileNow(const std::filesystem::path& file, Scene& loaded, std::string& error);

    static void FinishLoad(SceneLoadOperation& operation, Scene loaded);
};

} // namespace engine

template <>
struct std::hash<engine::SceneInstance> {
    std::size_t operator()(const engine::SceneInstance& instance) const noexcept {
        return std::hash<engine::Scene>()(instance.scene);
    }
};
