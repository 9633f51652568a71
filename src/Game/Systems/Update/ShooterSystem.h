#pragma once

#include <vector>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Shooter.h"

namespace Game {

// Launchers fire their bullet template from the muzzle on a timer, one shot or one burst per
// cooldown, until their shot count is used up, while they are switched on (CanActivate).
class ShooterSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

    // Creates one bullet of the shooter at its muzzle, aimed along the muzzle's right axis, and
    // counts it. Nothing is counted when the copy has no entity.
    void Shot(Shooter& shooter);

private:
    // Why the shooter cannot fire at all, or null.
    static const char* Problem(const Shooter& shooter);
    void ReportOnce(ecs::Entity entity, const char* problem);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Shooter>> _filter;
    std::vector<ecs::Entity> _reported;
};

} // namespace Game
