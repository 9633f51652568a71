#include "Game/Systems/FixedUpdate/FollowPlayerSystem.h"

#include "Engine/Objects/Transform.h"

namespace Game {

// Copies the chosen axes straight onto the followers, without smoothing. The loop stops at the
// first player even if its transform is null, and then nothing moves.
void FollowPlayerSystem::Run() {
    const engine::Transform* player = nullptr;
    for (ecs::Entity entity : _players) {
        player = _players.Get<Arvix::ECS::TransformRef>(entity).Transform.get();
        break;
    }
    if (!player) return;
    const engine::Vector3 target = player->position();
    for (ecs::Entity entity : _filter) {
        const FollowPlayer& follow = _filter.Get<FollowPlayer>(entity);
        engine::Transform* transform = _filter.Get<Arvix::ECS::TransformRef>(entity).Transform.get();
        if (!transform) continue;
        const engine::Vector3 own = transform->position();
        // With only FollowX set, own (2, 5, 1) and target (7, 9, 0) give (7, 5, 1).
        transform->SetPosition({follow.FollowX ? target.x : own.x, follow.FollowY ? target.y : own.y, own.z});
    }
}

} // namespace Game
