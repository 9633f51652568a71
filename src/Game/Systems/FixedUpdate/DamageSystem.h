#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Health.h"
#include "Game/Services/Inventory/InventoryService.h"

namespace Game {

// Applies every damage request of the step: takes the hit points, keeps the player's hearts in
// step, restarts the damage effect, queues the damage sound and, when asked, requests the
// destruction at once. Reaching 0 hit points destroys nothing here.
class DamageSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_inventoryService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Health, DamageEvent>> _filter;
    InventoryService* _inventoryService = nullptr;
};

} // namespace Game
