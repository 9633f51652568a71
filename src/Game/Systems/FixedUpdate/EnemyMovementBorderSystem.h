#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/EnemyMovementBorder.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace Game {

// Border zones tell the enemies inside them which kind of border they touch and on which side it
// lies, from trigger enter to trigger exit.
class EnemyMovementBorderSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<EnemyMovementBorder>> _filter;
    IGravityService* _gravityService = nullptr;
};

} // namespace Game
