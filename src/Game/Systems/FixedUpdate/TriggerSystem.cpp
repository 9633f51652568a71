/*
 * Copies each sender's event list, resolves each event's receiver guid to a live entity and walks
 * that receiver's actions, invoking those that carry the event's name and are flagged for a phase
 * the sender is in. The three Check methods share one template, which reports the phase and hands
 * back the entities behind it for the tag test. A callback may change the world, so the receiver's
 * component is looked up again before each phase is tested.
 */
#include "Game/Systems/FixedUpdate/TriggerSystem.h"

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/Guids/ArGuidManager.h"
#include "Game/Components/LaserEnterEvent.h"
#include "Game/Components/LaserExitEvent.h"
#include "Game/Components/LaserStayEvent.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/TriggerReceiver.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Enums/TriggerTypeExtensions.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {
namespace {

// The trigger component is looked at first: when a sender has both it and the laser event, the
// caller gets the trigger's set and a tagged relay can still match. The pointer handed back leads
// into the component itself, so it must be used before anything can change or remove that
// component.
template <class TriggerComponent, class LaserEvent>
bool CheckState(ecs::World& world, ecs::Entity entity, const ecs::OrderedSet<ecs::Entity>*& others) {
    if (const TriggerComponent* trigger = world.Get<TriggerComponent>(entity)) {
        others = &trigger->Other;
        return true;
    }
    others = nullptr;
    return world.Has<LaserEvent>(entity);
}

// A relay without tags fires for any cause; one with tags needs a tagged entity in the set, and a
// laser event has no set to look in.
bool Matches(const TriggerEvent& event, const ecs::OrderedSet<ecs::Entity>* others) {
    if (!event.Tag || event.Tag->empty()) return true;
    return others && Extensions::HasTag(*others, *event.Tag);
}

} // namespace

bool TriggerSystem::CheckEnterState(ecs::Entity entity, const ecs::OrderedSet<ecs::Entity>*& others) const {
    return CheckState<TriggerEnter2DEvent, LaserEnterEvent>(*_world, entity, others);
}
bool TriggerSystem::CheckStayState(ecs::Entity entity, const ecs::OrderedSet<ecs::Entity>*& others) const {
    return CheckState<TriggerStay2DEvent, LaserStayEvent>(*_world, entity, others);
}
bool TriggerSystem::CheckExitState(ecs::Entity entity, const ecs::OrderedSet<ecs::Entity>*& others) const {
    return CheckState<TriggerExit2DEvent, LaserExitEvent>(*_world, entity, others);
}

void TriggerSystem::Run() {
    ecs::World& world = *_world;
    for (ecs::Entity sender : _filter) {
        // Actions may change any component, so nothing read from a pool is held across a call.
        const std::vector<TriggerEvent> events = _filter.Get<TriggerSender>(sender).Event;
        for (const TriggerEvent& event : events) {
            if (event.GuidReceiver.IsEmpty()) continue;
            engine::GameObject* receiverObject = Arvix::Guids::ArGuidManager::ResolveGuid(event.GuidReceiver);
            ecs::Entity receiver;
            if (!receiverObject || !Arvix::ECS::ArEntityMappingService::GetEntity(receiverObject, receiver) ||
                !world.IsAlive(receiver))
                continue;
            // A receiver without the component is given one here, so relaying to an entity can
            // change its set of components.
            const TriggerReceiver* actions = world.GetOrAdd<TriggerReceiver>(receiver);
            if (!actions) continue;
            // Counted once, so actions that a callback appends are not run for this event; the
            // index test below covers a list that has become shorter.
            const std::size_t count = actions->Actions.size();
            for (std::size_t i = 0; i < count; ++i) {
                const ecs::OrderedSet<ecs::Entity>* others = nullptr;
                // Phases are tested in the order enter, stay, exit, and each is judged separately:
                // an action flagged for enter and stay fires twice in one run if the sender is in
                // both.
                for (const auto& [flag, check] : {std::pair{TriggerType::Enter, &TriggerSystem::CheckEnterState},
                                                  std::pair{TriggerType::Stay, &TriggerSystem::CheckStayState},
                                                  std::pair{TriggerType::Exit, &TriggerSystem::CheckExitState}}) {
                    const TriggerReceiver* current = world.Get<TriggerReceiver>(receiver);
                    // Leaves only the phase loop; the next index is still tried.
                    if (!current || i >= current->Actions.size()) break;
                    const TriggerReceiverAction& action = current->Actions[i];
                    if (!(action.EventName == event.EventName)) break;
                    if (!TriggerTypeExtensions::IsSet(action.TriggerType, flag)) continue;
                    if (!(this->*check)(sender, others) || !Matches(event, others)) continue;
                    // Held by value, because a callback may remove or move the component that owns
                    // the action. Neither current nor action is touched after the call.
                    const engine::CallbackList callbacks = action.EventAction;
                    callbacks.Invoke();
                }
            }
        }
    }
}

} // namespace Game
