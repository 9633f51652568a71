#pragma once

#include <memory>

#include "Arvix/Core/IArService.h"
#include "Arvix/Events/ArCallback.h"
#include "Arvix/Events/ArEvent.h"

namespace Arvix::Events {

// The synchronous message bus. Listeners register per event; every listener of one event has the
// same signature, which adding and removing enforce (ArListenerException) and broadcasting checks
// (ArBroadcastException). A broadcast calls the event's listeners at once, in the order they were
// added. Events that are none, and events nobody listens to, are ignored by every operation.
// Main thread only.
//
//     events.AddListener(ArEvents::Game_x_Player_Death, onDeath);
//     events.Broadcast(ArEvents::Game_x_Reached_Checkpoint);
//     events.Broadcast<int, float>(arEvent, 3, 0.5f);
class IArEventsService : public virtual Core::IArService {
public:
    ~IArEventsService() override = default;

    template <class... T>
    void AddListener(const ArEvent& arEvent, const ArCallback<T...>& handler) {
        AddAnyListener(arEvent, detail::SignatureOf<T...>(), handler.Core());
    }
    template <class... T>
    void RemoveListener(const ArEvent& arEvent, const ArCallback<T...>& handler) {
        RemoveAnyListener(arEvent, detail::SignatureOf<T...>(), handler.Core());
    }
    // Argument types are deduced, or given to convert the values: Broadcast<float>(arEvent, 1).
    template <class... T>
    void Broadcast(const ArEvent& arEvent, const T&... args) {
        static_assert(sizeof...(T) <= 4, "a broadcast carries at most four arguments");
        const void* values[] = {Erase<T>(args)..., nullptr};
        BroadcastAny(arEvent, detail::SignatureOf<T...>(), values);
    }

protected:
    // The operations behind the typed forms. `args` holds one erased value per argument of
    // `signature` (pointers to objects as their value, anything else by address).
    virtual void AddAnyListener(const ArEvent& arEvent, const detail::ArSignature& signature,
                                std::shared_ptr<const detail::ArListenerCore> listener) = 0;
    virtual void RemoveAnyListener(const ArEvent& arEvent, const detail::ArSignature& signature,
                                   const std::shared_ptr<const detail::ArListenerCore>& listener) = 0;
    virtual void BroadcastAny(const ArEvent& arEvent, const detail::ArSignature& signature,
                              const void* const* args) = 0;

private:
    template <class U>
    static const void* Erase(const U& value) {
        if constexpr (detail::PassedAsPointer<U>) return static_cast<const void*>(value);
        else return static_cast<const void*>(std::addressof(value));
    }
};

} // namespace Arvix::Events
