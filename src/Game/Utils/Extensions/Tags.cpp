/*
 * Looks sound events up by their audio event and builds trigger events from sender events through
 * TriggerEvent's constructor, for one event or a whole span.
 */
#include "Game/Utils/Extensions/Tags.h"

#include <algorithm>

namespace Game::Extensions {

bool ContainsEventReference(std::span<const SoundEvent> list, const engine::EventReference& eventReference) {
    return std::any_of(list.begin(), list.end(), [&eventReference](const SoundEvent& soundEvent) {
        // Only the event reference is compared, so nothing else in an entry affects the match; an
        // empty list gives false.
        return soundEvent.EventReference == eventReference;
    });
}

TriggerEvent ConvertToTriggerEvent(const TriggerSenderEvent& triggerSenderEvent) {
    return TriggerEvent(triggerSenderEvent);
}

std::vector<TriggerEvent> ConvertToTriggerEvent(std::span<const TriggerSenderEvent> triggerSenderEvents) {
    std::vector<TriggerEvent> events;
    events.reserve(triggerSenderEvents.size());
    for (const TriggerSenderEvent& senderEvent : triggerSenderEvents) events.emplace_back(senderEvent);
    return events;
}

} // namespace Game::Extensions
