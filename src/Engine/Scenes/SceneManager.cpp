/*
 * Turns scene files into live scenes and takes scenes down again. The asynchronous calls only
 * queue a closure with AsyncScheduler and hand back an operation, which the closure finishes once
 * its work is done. Loading by reference and loading by path meet in ScheduleLoad and go on to
 * BuildScene, which the immediate load calls directly. SceneRegistry is the state they share:
 * scenes are created, looked up and removed there.
 */
#include "Engine/Scenes/SceneManager.h"

#include <boost/json/monotonic_resource.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/SceneBuilder.h"

namespace engine {
namespace {

// Sets loaded only on success. Parse and kind errors return before anything is registered; a
// failed build has to undo its registration itself.
bool BuildScene(const std::filesystem::path& file, const std::string& assetId, Scene& loaded, std::string& error) {
    // The document lives only for the build: one arena for its nodes instead of a heap block
    // each, freed at once. A value a component copies out shares (and keeps) the arena.
    auto json = ParseJsonFile(file, error, boost::json::make_shared_resource<boost::json::monotonic_resource>());
    if (!json) return false;
    const auto* root = json->if_object();
    // The file stem is the fallback: "levels/cave.json" becomes "cave" unless the document has a
    // string "name".
    std::string name = file.stem().string();
    if (root) {
        if (const auto* n = root->if_contains("name"); n && n->is_string()) name = std::string(n->get_string());
        // A missing or non-string kind is accepted as a scene; only a different string, such as
        // "prefab", is refused.
        if (const auto* kind = root->if_contains("kind"); kind && kind->is_string() && kind->get_string() != "scene") {
            error = fmt::format("{}: is a {}, not a scene", file.string(), std::string_view(kind->get_string()));
            return false;
        }
    }
    SceneData& scene = SceneRegistry::Create(name, assetId);
    CreationBatch batch;
    SceneBuilder builder(file.string(), scene, batch);
    if (!builder.Build(*json, error)) {
        // The batch is dropped first, while the scene its objects were built into is still
        // registered.
        batch.Abandon();
        SceneRegistry::Remove(scene.handle);
        return false;
    }
    batch.Complete();
    loaded = Scene(scene.handle);
    return true;
}

void UnloadOthers() {
    for (Scene scene : SceneRegistry::LoadedScenes()) {
        // Looked up again on each pass, so a scene that has gone since the list was taken is
        // skipped.
        if (SceneData* data = SceneRegistry::Find(scene)) {
            ObjectSystem::Get().DestroySceneObjects(*data);
            SceneRegistry::Remove(data->handle);
        }
    }
}

std::shared_ptr<SceneLoadOperation> ScheduleLoad(std::filesystem::path file, std::string assetId, LoadMode mode,
                                                 std::string earlyError) {
    auto operation = std::make_shared<SceneLoadOperation>();
    AsyncScheduler::Schedule(
        [operation, file = std::move(file), assetId = std::move(assetId), mode, earlyError = std::move(earlyError)] {
            // An error known at the call travels through the queue too, so callers see every
            // failure in the same way, on the operation.
            std::string error = earlyError;
            Scene loaded;
            if (error.empty()) {
                // Skipped on an early error, so asking for an unknown scene leaves the loaded ones
                // alone.
                if (!mode.additive) UnloadOthers();
                if (BuildScene(file, assetId, loaded, error)) {
                    SceneManager::FinishLoad(*operation, loaded);
                    return;
                }
            }
            Log::Error("Scene load failed: {}", error);
            operation->Finish(error);
        });
    return operation;
}

} // namespace

void SceneManager::FinishLoad(SceneLoadOperation& operation, Scene loaded) {
    // Stored before Finish, so whoever reacts to completion can already read the result.
    operation._result = SceneInstance{loaded};
    operation.Finish();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const SceneRef& scene, LoadMode mode) {
    const AssetIndex::Entry* entry = scene.IsSet() ? AssetIndex::Find(scene.id) : nullptr;
    // An entry of another kind is reported just like a missing one.
    if (!entry || entry->kind != "scene") {
        return ScheduleLoad({}, scene.id, mode,
                            fmt::format("scene {} is not in the content index",
                                        scene.id.empty() ? "(unset)" : scene.id));
    }
    return ScheduleLoad(entry->path, scene.id, mode, {});
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneFileAsync(const std::filesystem::path& file, LoadMode mode) {
    return ScheduleLoad(file, {}, mode, {});
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene, bool unloadEmbeddedObjects) {
    (void)unloadEmbeddedObjects;
    auto operation = std::make_shared<AsyncOperation>();
    AsyncScheduler::Schedule([operation, scene] {
        // A scene that is already gone completes without effect.
        SceneData* data = SceneRegistry::Find(scene);
        // A persistent scene stays loaded, yet the operation still finishes without an error.
        if (data && data->loaded && !data->persistent) {
            ObjectSystem::Get().DestroySceneObjects(*data);
            SceneRegistry::Remove(data->handle);
        }
        operation->Finish();
    });
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssetsAsync() {
    auto operation = std::make_shared<AsyncOperation>();
    AsyncScheduler::Schedule([operation] { operation->Finish(); });
    return operation;
}

bool SceneManager::LoadSceneFileNow(const std::filesystem::path& file, Scene& loaded, std::string& error) {
    return BuildScene(file, {}, loaded, error);
}

} // namespace engine
