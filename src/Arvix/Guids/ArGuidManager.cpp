/*
 * Maps each identifier to its scene object and to the callbacks waiting on it. Add fills or
 * creates an entry, ResolveGuid reads one or leaves a placeholder, and Remove erases it. Callbacks
 * run on copies or moved-out entries, so they may call back into the directory.
 */
#include "Arvix/Guids/ArGuidManager.h"

#include "Arvix/Guids/ArGuidMonoBehaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"

namespace Arvix::Guids {

ArGuidManager::GuidInfo::GuidInfo(ArGuidMonoBehaviour& component) : go(component.gameObject()), co(&component) {}

void ArGuidManager::GuidInfo::HandleAddCallback() const {
    const std::vector<AddCallback> callbacks = OnAdd;
    for (const AddCallback& callback : callbacks)
        if (callback) callback(go.get());
}

void ArGuidManager::GuidInfo::HandleRemoveCallback() const {
    const std::vector<RemoveCallback> callbacks = OnRemove;
    for (const RemoveCallback& callback : callbacks)
        if (callback) callback();
}

// A function-local static is built on first use, so the map is ready however early the first
// registration comes.
std::unordered_map<Core::Guid, ArGuidManager::GuidInfo>& ArGuidManager::GuidToObjectMap() {
    static std::unordered_map<Core::Guid, GuidInfo> map;
    return map;
}

// Anything but the editor counts as playing, which affects only the collision warning.
bool ArGuidManager::Add(ArGuidMonoBehaviour& component) { return Add(component, !engine::Application::IsEditor()); }

bool ArGuidManager::Add(ArGuidMonoBehaviour& component, bool playing) {
    const Core::Guid guid = component.guid;
    GuidInfo candidate(component);
    engine::GameObject* object = candidate.go.get();
    auto& map = GuidToObjectMap();
    auto found = map.find(guid);
    if (found == map.end()) {
        map.emplace(guid, std::move(candidate));
        return true;
    }
    GuidInfo& existing = found->second;
    // Only a different object is a collision. A placeholder passes and gets filled; the same
    // object added again also passes, and fires its add callbacks again.
    if (existing.go && existing.go.get() != object) {
        if (!playing)
            engine::Log::Warning("Guid Collision Detected while creating {}.\nAssigning new Guid.",
                                 object ? object->name() : std::string("NULL"));
        return false;
    }
    existing.go = candidate.go;
    // A callback may resolve or remove identifiers, changing the map and this entry.
    const GuidInfo filled = existing;
    filled.HandleAddCallback();
    return true;
}

void ArGuidManager::Remove(const Core::Guid& guid) {
    auto& map = GuidToObjectMap();
    auto found = map.find(guid);
    // An identifier that was never added, or is already removed, is ignored.
    if (found == map.end()) return;
    // Out of the map first, so callbacks see the identifier gone and may resolve it afresh.
    const GuidInfo removed = std::move(found->second);
    map.erase(found);
    removed.HandleRemoveCallback();
}

engine::GameObject* ArGuidManager::ResolveGuid(const Core::Guid& guid, AddCallback onAddCallback,
                                               RemoveCallback onRemoveCallback) {
    auto& map = GuidToObjectMap();
    // Even a plain lookup inserts a placeholder for an unknown identifier, and later lookups reuse
    // it.
    auto [entry, added] = map.try_emplace(guid);
    // Not called for an object already registered: the caller gets that one as the return value,
    // and the callback waits for a later Add.
    if (onAddCallback) entry->second.OnAdd.push_back(std::move(onAddCallback));
    if (onRemoveCallback) entry->second.OnRemove.push_back(std::move(onRemoveCallback));
    return added ? nullptr : entry->second.go.get();
}

engine::GameObject* ArGuidManager::ResolveGuid(const Core::Guid& guid, RemoveCallback onDestroyCallback) {
    return ResolveGuid(guid, nullptr, std::move(onDestroyCallback));
}

engine::GameObject* ArGuidManager::ResolveGuid(const Core::Guid& guid) { return ResolveGuid(guid, nullptr, nullptr); }

} // namespace Arvix::Guids
