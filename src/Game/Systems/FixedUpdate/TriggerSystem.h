#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/OrderedSet.h"
#include "Ecs/World.h"
#include "Game/Components/TriggerSender.h"

namespace Game {

// The trigger relay: a sender's trigger (or laser) enter, stay and exit invoke the matching
// actions of the receivers its events name, optionally only for a tagged cause.
class TriggerSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    // Whether the sender is in that phase; `others` is the trigger's set of entities, or null when
    // the phase comes from a laser event (which has no set).
    bool CheckEnterState(ecs::Entity entity, const ecs::OrderedSet<ecs::Entity>*& others) const;
    bool CheckStayState(ecs::Entity entity, const ecs::OrderedSet<ecs::Entity>*& others) const;
    bool CheckExitState(ecs::Entity entity, const ecs::OrderedSet<ecs::Entity>*& others) const;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<TriggerSender>> _filter;
};

} // namespace Game
