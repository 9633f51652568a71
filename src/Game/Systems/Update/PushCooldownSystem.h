#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Ends pushes: counts the push down (scaled frame time) and, when asked, waits for ground under
// the body before it ends. Ending a push on the player gives the control back, unless the player
// is dying or has finished: those turned the input off for good and a push must not undo that.
class PushCooldownSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_inputService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<PushCooldown>> _filter;
    IInputService* _inputService = nullptr;
};

} // namespace Game
