/*
 * Builds run-time relays from authored ones, sharing the tag list by pointer instead of copying
 * it.
 */
#include "Game/Objects/TriggerEvent.h"

namespace Game {
namespace {

const std::shared_ptr<const std::vector<Arvix::Tags::ArTag>>& NoTags() {
    // One list serves each relay that has none of its own; its const type keeps one holder from
    // changing it for the others.
    static const auto empty = std::make_shared<const std::vector<Arvix::Tags::ArTag>>();
    return empty;
}

} // namespace

TriggerEvent::TriggerEvent() : Tag(NoTags()) {}

TriggerEvent::TriggerEvent(const TriggerSenderEvent& value)
    : EventName(value.EventName), Tag(value.Tag ? value.Tag : NoTags()) {
    if (Arvix::Guids::ArGUIDAuthoring* receiver = value.Receiver.get()) GuidReceiver = receiver->GetGuid();
}

} // namespace Game
