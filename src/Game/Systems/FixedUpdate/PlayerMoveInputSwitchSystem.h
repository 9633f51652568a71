#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerMoveInputSwitch.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Keeps PlayerMoveInputSwitch: raised when the stick is reversed without passing through zero,
// held while the new direction is held, dropped on release. Runs early so that every later
// system of the step sees the current state. One player is assumed: the previous direction is
// the system's, not the entity's, and stays frozen while the player is out of the filter.
class PlayerMoveInputSwitchSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_input);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef>, ecs::Exc<ConveyorMode, PushCooldown>> _filter;
    IInputService* _input = nullptr;
    int _prevMoveDirection = 0;
    bool _moveInputSwitched = false;
};

} // namespace Game
