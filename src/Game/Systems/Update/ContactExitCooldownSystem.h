#pragma once

#include <vector>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ContactExitCooldown.h"

namespace Game {

// Counts down the grace time of entities that left a contact-sensitive partner under load; when
// it runs out (at once with Remove) the entity is forgotten in that partner's tables.
class ContactExitCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    void Forget(ecs::Entity partner, ecs::Entity entity);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<ContactExitCooldown>> _filter;
    std::vector<ecs::Entity> _expired;
};

} // namespace Game
