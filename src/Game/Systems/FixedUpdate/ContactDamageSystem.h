#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/CanContact.h"
#include "Game/Components/Contact.h"
#include "Game/Components/Health.h"

namespace Game {

// A contact costs an entity that can take contact damage all its remaining hit points; the
// request is applied by the damage system of the next step.
class ContactDamageSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<CanContact, Health, Contact>> _filter;
};

} // namespace Game
