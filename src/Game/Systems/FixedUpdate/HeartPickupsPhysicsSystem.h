#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Health.h"
#include "Game/Components/Heart.h"
#include "Game/Components/Player.h"
#include "Game/Services/Inventory/InventoryService.h"

namespace Game {

// A heart the player rolls through is used up at once and gives every player one hit point, up
// to MaxHealth. The new hit points are stored as the saved hearts straight away, so a heart
// survives the next sub-level and a quit.
class HeartPickupsPhysicsSystem final : public ecs::IRunSystem {
public:
    static constexpr int MaxHealth = 3;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_healthFilter);
        injector.Slot(_inventoryService);
    }
    void Run() override;

private:
    void AddHealth();

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Heart>> _filter;
    ecs::Filter<ecs::Inc<Player, Health>> _healthFilter;
    InventoryService* _inventoryService = nullptr;
};

} // namespace Game
