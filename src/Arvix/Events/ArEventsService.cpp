/*
 * Keeps one table entry per event, holding a signature and an immutable list of registrations.
 * Adding and removing first check the signature, then build a new list and swap it in, while a
 * broadcast walks the list it picked up at its start. Old and new lists share their registration
 * objects, so a removal is visible to a broadcast still walking an older list.
 */
#include "Arvix/Events/ArEventsService.h"

#include <fmt/format.h>

#include "Arvix/Core/ArDebug.h"
#include "Arvix/Events/ArBroadcastException.h"
#include "Arvix/Events/ArListenerException.h"

namespace Arvix::Events {

void ArEventsService::AddAnyListener(const ArEvent& arEvent, const detail::ArSignature& signature,
                                     std::shared_ptr<const detail::ArListenerCore> listener) {
    // An empty callback would sit in the list as a listener that cannot be called.
    if (arEvent.IsNone() || !listener) return;
    // Throws before anything is changed if the signature differs; otherwise it guarantees an
    // entry, so the lookup on the next line cannot yield null.
    OnListenerAdding(arEvent, signature);
    Entry& entry = *eventTable.Find(arEvent);
    // Copies the list instead of appending in place, because a running broadcast may hold the
    // current one.
    auto next = entry.listeners ? std::make_shared<Listeners>(*entry.listeners) : std::make_shared<Listeners>();
    next->push_back(std::make_shared<Registration>(Registration{std::move(listener), false}));
    // Stored by address, so the signature must outlive the entry; the typed calls pass a
    // function-local static from SignatureOf.
    entry.signature = &signature;
    entry.listeners = std::move(next);
}

void ArEventsService::RemoveAnyListener(const ArEvent& arEvent, const detail::ArSignature& signature,
                                        const std::shared_ptr<const detail::ArListenerCore>& listener) {
    // An unknown event returns here quietly, so it never reaches the check that throws.
    if (arEvent.IsNone() || !listener || !eventTable.Contains(arEvent)) return;
    OnListenerRemoving(arEvent, signature);
    Entry& entry = *eventTable.Find(arEvent);
    const Listeners& current = *entry.listeners;
    // Searches from the end, so of equal listeners the latest added goes first: removing A from A,
    // B, A leaves A, B. Only one registration goes per call.
    for (std::size_t i = current.size(); i-- > 0;) {
        if (!current[i]->listener->Same(*listener)) continue;
        // The flag reaches broadcasts that hold an older list; swapping the list alone would not
        // stop them from calling this listener.
        current[i]->removed = true;
        auto next = std::make_shared<Listeners>();
        next->reserve(current.size() - 1);
        for (std::size_t j = 0; j < current.size(); ++j)
            if (j != i) next->push_back(current[j]);
        entry.listeners = std::move(next);
        break;
    }
    // Drops the entry once its last listener is gone, which frees the event to take listeners of
    // another signature later.
    OnListenerRemoved(arEvent);
}

void ArEventsService::BroadcastAny(const ArEvent& arEvent, const detail::ArSignature& signature,
                                   const void* const* args) {
    if (arEvent.IsNone()) return;
    const Entry* entry = eventTable.Find(arEvent);
    if (!entry) return;
    // Empty is tested first because a fresh entry has a null signature. Accepts is looser than the
    // equality used for adding: pointers may convert to a registered base.
    if (entry->Empty() || !entry->signature->Accepts(signature)) throw CreateBroadcastSignatureException(arEvent);
    // Listeners may change the table, the entry and the event they were given.
    const std::shared_ptr<const Listeners> snapshot = entry->listeners;
    const ArEvent sent = arEvent;
    for (const auto& registration : *snapshot) {
        if (registration->removed) continue;
        registration->listener->Invoke(sent, signature, args);
    }
}

void ArEventsService::PrintEventTable() const {
    Core::ArDebug::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [arEvent, entry] : eventTable) {
        const std::string type = entry.signature && !entry.Empty() ? entry.signature->FullName() : std::string();
        Core::ArDebug::Log("\t\t\t" + arEvent.Name_() + "\t\t" + type);
    }
    Core::ArDebug::Log("\n");
}

void ArEventsService::OnListenerAdding(const ArEvent& arEvent, const detail::ArSignature& listenerBeingAdded) {
    Entry* entry = eventTable.Find(arEvent);
    if (!entry) {
        eventTable.Add(arEvent, Entry{});
        return;
    }
    if (!entry->Empty() && !(*entry->signature == listenerBeingAdded))
        throw ArListenerException(fmt::format(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type "
            "{1} and listener being added has type {2}",
            arEvent.Name_(), entry->signature->SimpleName(), listenerBeingAdded.SimpleName()));
}

// The caller must have checked that the event is in the table, since the lookup result is
// dereferenced unchecked.
void ArEventsService::OnListenerRemoving(const ArEvent& arEvent, const detail::ArSignature& listenerBeingRemoved) {
    const Entry& entry = *eventTable.Find(arEvent);
    if (entry.Empty())
        throw ArListenerException(
            fmt::format("Attempting to remove listener with for event type \"{0}\" but current listener is null.",
                        arEvent.Name_()));
    if (!(*entry.signature == listenerBeingRemoved))
        throw ArListenerException(fmt::format(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type "
            "{1} and listener being removed has type {2}",
            arEvent.Name_(), entry.signature->SimpleName(), listenerBeingRemoved.SimpleName()));
}

void ArEventsService::OnListenerRemoved(const ArEvent& arEvent) {
    const Entry* entry = eventTable.Find(arEvent);
    if (entry && entry->Empty()) eventTable.Remove(arEvent);
}

ArBroadcastException ArEventsService::CreateBroadcastSignatureException(const ArEvent& arEvent) {
    return ArBroadcastException(
        fmt::format("Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
                    arEvent.Name_()));
}

} // namespace Arvix::Events
