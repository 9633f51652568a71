#pragma once

#include <vector>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Apple.h"
#include "Game/Components/Bag.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// The sub-level's apple: the player's touch records it in the sub-level model and keeps it in the
// bag; an apple the model already records (this visit or an earlier one) is swapped for its taken
// look and removed, one apple per physics step. An apple already on its way out is not swapped
// again, so it leaves one taken look whatever removes it.
class ApplePickupsPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_bagFilter);
        injector.Slot(_levelsService);
    }
    void Run() override;

private:
    bool HasApple() const;
    void Pick(ecs::Entity apple);
    void KeepInBag(ecs::Entity apple);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Apple>> _filter;
    ecs::Filter<ecs::Inc<Bag>> _bagFilter;
    ILevelsService* _levelsService = nullptr;
    std::vector<ecs::Entity> _players;
};

} // namespace Game
