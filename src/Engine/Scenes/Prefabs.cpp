/*
 * Loads a prefab file the first time its id is asked for, builds it into a hidden scene and keeps
 * the root as a template for later requests. A request passes through the cache, the failed ids
 * and the content index before anything is parsed. Building may ask for further prefabs and so
 * re-enter Get, which is why the ids in progress are tracked.
 */
#include "Engine/Scenes/Prefabs.h"

#include <map>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/SceneBuilder.h"

namespace engine {
namespace {

struct PrefabState : CurrentState<PrefabState> {
    static constexpr const char* AreaName = "the prefabs";
    std::map<std::string, Ref<GameObject>> templates;
    // Ids that were unknown or could not be built: later requests return null without another log
    // line or parse.
    std::set<std::string> failed;
    std::set<std::string> loading;
    std::int32_t store = 0;
};

PrefabState& State() { return PrefabState::Get(); }

SceneData& Store() {
    auto& state = State();
    // Found by handle on each call, so a store that is no longer registered is replaced by a new
    // one.
    if (SceneData* existing = SceneRegistry::Find(state.store)) return *existing;
    SceneData& created = SceneRegistry::CreateHidden("Prefabs");
    state.store = created.handle;
    return created;
}

} // namespace

GameObject* Prefabs::Get(const std::string& id) {
    auto& state = State();
    if (auto it = state.templates.find(id); it != state.templates.end()) {
        // A template whose object is gone falls through and is loaded again.
        if (GameObject* object = it->second.get()) return object;
    }
    if (state.failed.count(id)) return nullptr;
    const AssetIndex::Entry* entry = AssetIndex::Find(id);
    if (!entry || entry->kind != "prefab") {
        Log::Error("Prefab {} is not in the content index as a prefab", id);
        state.failed.insert(id);
        return nullptr;
    }
    const std::string source = entry->path.string();
    // Reached when a build asks for an id still in progress, as when A holds B and B holds A. The
    // id does not join the failed ones, because the outer build goes on and may succeed.
    if (state.loading.count(id)) {
        Log::Error("{}: the prefab contains itself", source);
        return nullptr;
    }
    std::string error;
    auto json = ParseJsonFile(entry->path, error);
    if (!json) {
        Log::Error("{}", error);
        state.failed.insert(id);
        return nullptr;
    }
    state.loading.insert(id);
    CreationBatch batch;
    SceneBuilder builder(source, Store(), batch);
    bool built = builder.Build(*json, error);
    state.loading.erase(id);
    if (!built || builder.Roots().empty()) {
        Log::Error("{}", built ? source + ": the prefab has no object" : error);
        state.failed.insert(id);
        return nullptr; // the batch abandons what was built
    }
    if (builder.Roots().size() > 1)
        Log::Warning("{}: a prefab has one root; the objects after '{}' are ignored", source,
                     builder.Roots()[0]->name());
    // Templates are never live: their hooks never run.
    GameObject* root = builder.Roots()[0];
    // Called after the last failure return, so the earlier exits still leave the batch to abandon
    // its objects.
    batch.KeepAsTemplates();
    for (std::size_t i = 1; i < builder.Roots().size(); ++i) ObjectSystem::Get().DestroyNow(*builder.Roots()[i]);
    state.templates[id] = root;
    return root;
}

std::unique_ptr<AreaState> Prefabs::NewState() { return std::make_unique<PrefabState>(); }

} // namespace engine
