/*
 * Measures how long the horizontal input has been held and stores it in PlayerMoveInputStart,
 * whose timer gates the force in PlayerLandedMovePhysicsSystem.
 */
#include "Game/Systems/FixedUpdate/PlayerInputStartEffectPhysicsSystem.h"

#include "Engine/Loop/Time.h"
#include "Game/Utils/MoveInput.h"

namespace Game {

void PlayerInputStartEffectPhysicsSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const int direction = MoveInput::Direction(_input->Horizontal().Value);
        if (direction == 0) {
            _world->Replace<PlayerMoveInputStart>(entity, PlayerMoveInputStart{0.0f});
        } else {
            const PlayerMoveInputStart* current = _world->Get<PlayerMoveInputStart>(entity);
            float timer = current ? current->MoveInputTimer : 0.0f;
            // A direct reversal jumps to the full duration, so the >= gate opens at once; a press
            // from neutral has to add up step by step.
            if (_prevMoveDirection != 0 && _prevMoveDirection != direction) timer = _settings->MoveInputStartDuration();
            else timer += engine::Time::StepDuration();
            _world->Replace<PlayerMoveInputStart>(entity, PlayerMoveInputStart{timer});
        }
        _prevMoveDirection = direction;
    }
}

} // namespace Game
