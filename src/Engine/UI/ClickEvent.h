#pragma once

#include <cstddef>
#include <functional>

#include <boost/json/value.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/CallbackList.h"

namespace engine {

// A button's click: the calls authored in content, then the listeners added in code. A copy of
// the button keeps the authored calls (remapped like every reference) but none of the listeners.
class ClickEvent {
public:
    // Listening ends when the subscription is dropped or unsubscribed.
    [[nodiscard]] Subscription Subscribe(std::function<void()> listener) {
        return _listeners.Subscribe(std::move(listener));
    }
    std::size_t ListenerCount() const { return _listeners.SubscriberCount(); }

    CallbackList& calls() { return _calls; }
    const CallbackList& calls() const { return _calls; }

    // The authored calls (each one's failure logged and contained), then the listeners in
    // subscription order; a throwing listener stops the later ones and reaches the caller.
    void Invoke() const {
        _calls.Invoke();
        _listeners.Raise();
    }

    void RemapRefs(const RefRemap& remap) { _calls.RemapRefs(remap); }

private:
    CallbackList _calls;
    NotCopied<Event<>> _listeners;
};

// Content writes a click as its callback list.
template <>
struct JsonTraits<ClickEvent> {
    static void Read(const boost::json::value& json, ClickEvent& target, ReadContext& context) {
        engine::Read(json, target.calls(), context);
    }
    static boost::json::value Write(const ClickEvent& value) { return engine::Write(value.calls()); }
};

} // namespace engine
