/*
 * Compares the input direction of successive steps and writes the resulting flag to the player
 * each step.
 */
#include "Game/Systems/FixedUpdate/PlayerMoveInputSwitchSystem.h"

#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerMoveInputSwitchSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const int direction = MoveInput::Direction(_input->Horizontal().Value);
        // Going from 1 to -1 gives a product of -1 and raises the flag; 0 to -1 gives 0 and leaves
        // it unchanged.
        if (direction == 0) _moveInputSwitched = false;
        else if (_prevMoveDirection * direction == -1) _moveInputSwitched = true;
        _prevMoveDirection = direction;
        _world->Replace<PlayerMoveInputSwitch>(entity, PlayerMoveInputSwitch{_moveInputSwitched});
    }
}

} // namespace Game
