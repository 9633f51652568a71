/*
 * Turns the authored list of trigger events into one TriggerSender component on the entity. The
 * list is filled from scene data or through SetTriggerEvents, and Setup reads it at conversion. A
 * later change to the list therefore reaches the entity only if Setup runs again.
 */
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/TriggerSender.h"
#include "Game/Objects/TriggerEvent.h"
#include "Game/Objects/TriggerSenderEvent.h"

namespace Game {

class TriggerSenderAuthoring final : public engine::ComponentOf<TriggerSenderAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    // One run-time relay per authored one, in order; a relay without a receiver names the empty
    // identifier.
    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        TriggerSender sender;
        sender.Event.reserve(triggerEvents.size());
        // The run-time relay is constructed straight from the authored one, which stays unchanged.
        // An empty list still writes a TriggerSender, with no relays in it.
        for (const TriggerSenderEvent& authored : triggerEvents) sender.Event.emplace_back(authored);
        world->Replace<TriggerSender>(entity, std::move(sender));
    }
    const std::vector<TriggerSenderEvent>& TriggerEvents() const { return triggerEvents; }
    void SetTriggerEvents(std::vector<TriggerSenderEvent> value) { triggerEvents = std::move(value); }
    std::string_view TypeName() const override { return "TriggerSenderAuthoring"; }

    std::vector<TriggerSenderEvent> triggerEvents;

    BOOST_DESCRIBE_CLASS(TriggerSenderAuthoring, (), (triggerEvents), (), ())
};

} // namespace Game
