/*
 * Keeps an identifier in two forms, a guid for use and a byte array for storage, and copies
 * between them around serialization. Creation registers it with the manager and destruction
 * removes it.
 */
#include "Arvix/Guids/ArGuidMonoBehaviour.h"

#include "Arvix/Guids/ArGuidManager.h"

namespace Arvix::Guids {

Core::Guid ArGuidMonoBehaviour::GetGuid() {
    if (guid.IsEmpty())
        if (auto stored = Core::Guid::FromByteArray(serializedGuid)) guid = *stored;
    return guid;
}

void ArGuidMonoBehaviour::OnBeforeSerialize() {
    // An empty guid leaves the stored bytes untouched, so an identifier not yet loaded is not
    // overwritten.
    if (guid.IsEmpty()) return;
    const auto bytes = guid.ToByteArray();
    serializedGuid.assign(bytes.begin(), bytes.end());
}

void ArGuidMonoBehaviour::OnAfterDeserialize() {
    if (auto stored = Core::Guid::FromByteArray(serializedGuid)) guid = *stored;
}

void ArGuidMonoBehaviour::OnCreate() { CreateGuid(); }

void ArGuidMonoBehaviour::OnDestroy() { ArGuidManager::Remove(guid); }

void ArGuidMonoBehaviour::CreateGuid() {
    // A collision clears the stored identifier and tries again with a fresh one.
    for (;;) {
        if (auto stored = Core::Guid::FromByteArray(serializedGuid)) {
            if (guid.IsEmpty()) guid = *stored;
        } else {
            guid = Core::Guid::NewGuid();
            const auto bytes = guid.ToByteArray();
            serializedGuid.assign(bytes.begin(), bytes.end());
        }
        if (guid.IsEmpty() || ArGuidManager::Add(*this)) return;
        // Both forms must be cleared, or the next pass would restore the colliding identifier from
        // the one left.
        serializedGuid.clear();
        guid = Core::Guid::Empty();
    }
}

} // namespace Arvix::Guids
