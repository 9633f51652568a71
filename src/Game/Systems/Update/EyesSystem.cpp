/*
 * Shifts each pupil off its parent's position by the scaled distance to the player, cut to a
 * maximum length; without a player it writes nothing.
 */
#include "Game/Systems/Update/EyesSystem.h"

namespace Game {

void EyesSystem::Run() {
    const engine::Transform* player = nullptr;
    for (ecs::Entity entity : _playerFilter) {
        player = _playerFilter.Get<Arvix::ECS::TransformRef>(entity).Transform.get();
        break;
    }
    if (!player) return;
    const engine::Vector3 target = player->position();
    for (ecs::Entity entity : _eyesFilter) {
        const Eyes& eyes = _eyesFilter.Get<Eyes>(entity);
        engine::Transform* pupil = eyes.transform.get();
        if (!pupil || !pupil->parent()) continue;
        engine::Vector3 offset = (target - pupil->parent()->position()) * eyes.power;
        // Squared lengths are compared, so the offset is normalized only when it must be cut: with
        // maxDistance 0.2, an offset 0.5 long becomes 0.2 long in the same direction.
        if (offset.sqrMagnitude() > eyes.maxDistance * eyes.maxDistance)
            offset = offset.normalized() * eyes.maxDistance;
        pupil->SetLocalPosition(offset);
    }
}

} // namespace Game
