/*
 * Keeps the table of scenes for the current engine state and answers questions about them. A Scene
 * carries just a handle, and its queries look that handle up through SceneRegistry::Find, so once
 * the scene is removed they report invalid, unloaded or empty instead of touching freed data.
 * Creating a scene adds a table entry, and removing one erases it and may choose another active
 * scene.
 */
#include "Engine/Objects/Scene.h"

#include <algorithm>
#include <map>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"

namespace engine {
namespace {

// Handles and load orders stay unique for the run, so a handle kept from an earlier engine
// never names a scene of the current one.
std::int32_t g_nextHandle = 1;
std::int64_t g_nextLoadOrder = 1;

// Owns the scenes. The map holds pointers, so a SceneData reference stays valid while other scenes
// come and go, until its own is removed. In active and persistent, 0 means none, as handles start
// at 1.
struct Registry : CurrentState<Registry> {
    static constexpr const char* AreaName = "the scene registry";
    std::map<std::int32_t, std::unique_ptr<SceneData>> scenes;
    std::int32_t active = 0;
    std::int32_t persistent = 0;
};

Registry& Reg() { return Registry::Get(); }

// Static, so name() and assetId() can return a reference even when the scene is gone.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

} // namespace

bool Scene::IsValid() const { return SceneRegistry::Find(_handle) != nullptr; }
bool Scene::isLoaded() const {
    auto* data = SceneRegistry::Find(_handle);
    return data && data->loaded;
}
const std::string& Scene::name() const {
    auto* data = SceneRegistry::Find(_handle);
    return data ? data->name : EmptyText();
}
const std::string& Scene::assetId() const {
    auto* data = SceneRegistry::Find(_handle);
    return data ? data->assetId : EmptyText();
}
bool Scene::IsPersistent() const {
    auto* data = SceneRegistry::Find(_handle);
    return data && data->persistent;
}
// Drops objects that have gained a parent or moved to another scene. It dereferences each entry,
// so a destroyed object must have left the list before this runs.
void SceneData::PruneParentedRoots() {
    std::erase_if(roots, [this](const GameObject* object) {
        return object->transform()->parent() != nullptr || object->sceneData() != this;
    });
}

// Returns a copy, so the caller may reparent or destroy roots while walking it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* data = SceneRegistry::Find(_handle);
    return data ? data->roots : std::vector<GameObject*>{};
}
std::size_t Scene::rootCount() const {
    auto* data = SceneRegistry::Find(_handle);
    return data ? data->roots.size() : 0;
}

SceneData& SceneRegistry::Create(std::string name, std::string assetId) {
    auto& reg = Reg();
    auto data = std::make_unique<SceneData>();
    data->handle = g_nextHandle++;
    data->name = std::move(name);
    data->assetId = std::move(assetId);
    data->loadOrder = g_nextLoadOrder++;
    data->loaded = true;
    // Taken before the move below, which leaves data null.
    SceneData& ref = *data;
    reg.scenes.emplace(ref.handle, std::move(data));
    // The first ordinary scene becomes active so that objects always have a home.
    if (reg.active == 0 || !Find(reg.active)) reg.active = ref.handle;
    return ref;
}

SceneData& SceneRegistry::CreateHidden(std::string name) {
    auto& reg = Reg();
    auto data = std::make_unique<SceneData>();
    data->handle = g_nextHandle++;
    data->name = std::move(name);
    data->loadOrder = g_nextLoadOrder++;
    // Keeps the scene out of LoadedScenes and from being made active, though Find still resolves
    // its handle.
    data->loaded = false;
    SceneData& ref = *data;
    reg.scenes.emplace(ref.handle, std::move(data));
    return ref;
}

SceneData* SceneRegistry::Find(std::int32_t handle) {
    auto& scenes = Reg().scenes;
    auto it = scenes.find(handle);
    return it == scenes.end() ? nullptr : it->second.get();
}

// Built on first use and found by handle afterwards. It does not become the active scene.
SceneData& SceneRegistry::Persistent() {
    auto& reg = Reg();
    if (SceneData* existing = Find(reg.persistent)) return *existing;
    auto data = std::make_unique<SceneData>();
    data->handle = g_nextHandle++;
    data->name = "Persistent";
    data->loadOrder = g_nextLoadOrder++;
    data->loaded = true;
    data->persistent = true;
    reg.persistent = data->handle;
    SceneData& ref = *data;
    reg.scenes.emplace(ref.handle, std::move(data));
    return ref;
}

Scene SceneRegistry::GetActiveScene() {
    auto& reg = Reg();
    if (!Find(reg.active)) {
        // Objects made before any scene exists still need a home.
        reg.active = 0;
        Create("Untitled");
    }
    // Create found no active scene, so it has already stored the new handle here.
    return Scene(reg.active);
}

bool SceneRegistry::SetActiveScene(Scene scene) {
    SceneData* data = Find(scene);
    if (!data || !data->loaded || data->persistent) {
        Log::Warning("SetActiveScene: scene '{}' is not a loaded scene", data ? data->name : "?");
        return false;
    }
    Reg().active = data->handle;
    return true;
}

void SceneRegistry::Remove(std::int32_t handle) {
    auto& reg = Reg();
    if (handle == reg.persistent) reg.persistent = 0;
    reg.scenes.erase(handle);
    // Runs after the erase, so the removed scene cannot be picked again. If active scene 2 goes
    // and load orders 1 and 3 remain, 1 takes over. With no candidate, active stays 0 until Create
    // or GetActiveScene fills it.
    if (reg.active == handle) {
        reg.active = 0;
        const SceneData* earliest = nullptr;
        for (auto& [h, data] : reg.scenes) {
            if (data->persistent || !data->loaded) continue;
            if (!earliest || data->loadOrder < earliest->loadOrder) earliest = data.get();
        }
        if (earliest) reg.active = earliest->handle;
    }
}

std::vector<Scene> SceneRegistry::LoadedScenes() {
    std::vector<const SceneData*> list;
    for (auto& [h, data] : Reg().scenes)
        if (!data->persistent && data->loaded) list.push_back(data.get());
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->loadOrder < b->loadOrder; });
    std::vector<Scene> out;
    for (auto* d : list) out.emplace_back(d->handle);
    return out;
}

std::unique_ptr<AreaState> SceneRegistry::NewState() { return std::make_unique<Registry>(); }

} // namespace engine
