#pragma once

#include <span>
#include <vector>

#include "Engine/Audio/EventReference.h"
#include "Game/Objects/SoundEvent.h"
#include "Game/Objects/TriggerEvent.h"
#include "Game/Objects/TriggerSenderEvent.h"

// Tag tests on entities, sound-event list tests and the trigger-event conversion.
namespace Game::Extensions {

// Some event of the list names that audio event.
bool ContainsEventReference(std::span<const SoundEvent> list, const engine::EventReference& eventReference);

// Plain membership of the whole record in a set of sound events.
template <class SoundEventSet>
requires requires(const SoundEventSet& set, const SoundEvent& value) {
    { set.contains(value) } -> std::convertible_to<bool>;
}
bool ContainsEventReference(const SoundEventSet& set, const SoundEvent& soundEvent) { return set.contains(soundEvent); }

TriggerEvent ConvertToTriggerEvent(const TriggerSenderEvent& triggerSenderEvent);
// Every sender event converted, same length and order.
std::vector<TriggerEvent> ConvertToTriggerEvent(std::span<const TriggerSenderEvent> triggerSenderEvents);

} // namespace Game::Extensions
