#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Spring.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Springs: catch the first marked body that enters, press the graphic for the reaction time,
// then launch the body along the spring's axis with a push cooldown.
class SpringPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_inputService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Spring>> _filter;
    IInputService* _inputService = nullptr;
};

} // namespace Game
