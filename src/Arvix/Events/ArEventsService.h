#pragma once

#include <memory>
#include <vector>

#include "Arvix/Events/ArBroadcastException.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/Types/ArType.h"
#include "Ecs/OrderedMap.h"

namespace Arvix::Events {

// The events service bound under IArEventsService.
//
// Each broadcast walks the listener list the event held when it began, so listeners added meanwhile
// wait for the next broadcast. A listener removed meanwhile is skipped if not yet reached: its
// owner removes it because it is going away, and calling it then would reach a dead object. A
// listener that throws stops the broadcast and the exception reaches the broadcaster.
class ArEventsService : public IArEventsService {
public:
    ArEventsService() = default;
    ArEventsService(const ArEventsService&) = delete;
    ArEventsService& operator=(const ArEventsService&) = delete;

    // Lists every event with its listeners' callback type, through the debug logger.
    void PrintEventTable() const;

protected:
    void AddAnyListener(const ArEvent& arEvent, const detail::ArSignature& signature,
                        std::shared_ptr<const detail::ArListenerCore> listener) override;
    void RemoveAnyListener(const ArEvent& arEvent, const detail::ArSignature& signature,
                           const std::shared_ptr<const detail::ArListenerCore>& listener) override;
    void BroadcastAny(const ArEvent& arEvent, const detail::ArSignature& signature, const void* const* args) override;

private:
    struct Registration {
        std::shared_ptr<const detail::ArListenerCore> listener;
        bool removed = false;
    };
    using Listeners = std::vector<std::shared_ptr<Registration>>;
    // The combined listener of one event: one exact signature, registrations in order. Replaced
    // whole on every change, so a broadcast can keep the one it began with.
    struct Entry {
        const detail::ArSignature* signature = nullptr;
        std::shared_ptr<const Listeners> listeners;
        bool Empty() const { return !listeners || listeners->empty(); }
    };

    void OnListenerAdding(const ArEvent& arEvent, const detail::ArSignature& listenerBeingAdded);
    void OnListenerRemoving(const ArEvent& arEvent, const detail::ArSignature& listenerBeingRemoved);
    void OnListenerRemoved(const ArEvent& arEvent);
    static ArBroadcastException CreateBroadcastSignatureException(const ArEvent& arEvent);

    ecs::OrderedMap<ArEvent, Entry, Types::ArTypeHash, Types::ArTypeEquals> eventTable;
};

} // namespace Arvix::Events
