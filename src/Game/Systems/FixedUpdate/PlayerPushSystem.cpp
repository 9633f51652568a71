/*
 * Matches the player's facing against its left and right contacts and adds or removes PlayerPush
 * accordingly.
 */
#include "Game/Systems/FixedUpdate/PlayerPushSystem.h"

#include "Game/Components/LeftCollision.h"
#include "Game/Components/PlayerPush.h"
#include "Game/Components/RightCollision.h"

namespace Game {

void PlayerPushSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const Direction facing = _filter.Get<FacingDirection>(entity).Direction;
        // The entity and the flag are kept apart because a touch may carry a null entity, which
        // must not be mistaken for no touch.
        ecs::Entity touched;
        bool facingTouch = false;
        if (const LeftCollision* left = _world->Get<LeftCollision>(entity); left && facing == Direction::Left) {
            touched = left->OtherEntity;
            facingTouch = true;
        } else if (const RightCollision* right = _world->Get<RightCollision>(entity);
                   right && facing == Direction::Right) {
            touched = right->OtherEntity;
            facingTouch = true;
        }
        // Losing the touch or turning away removes the marker; a contact behind the player does
        // not count.
        if (!facingTouch) _world->Del<PlayerPush>(entity);
        else if (!touched.IsNull()) _world->AddIfAbsent<PlayerPush>(entity);
    }
}

} // namespace Game
