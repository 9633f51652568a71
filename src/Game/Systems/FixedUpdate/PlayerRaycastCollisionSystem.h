#pragma once

#include <array>
#include <span>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace Game {

// Casts three short rays from the player's centre, along gravity and to world left and right,
// and tags what they hit. Triggers and the player's own circle (which holds the origin) are never
// hit, and only layers the collision matrix lets the player's layer touch count.
class PlayerRaycastCollisionSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override;
    void Run() override;

    // Casts into `hits` without allocating; true when the cast reported a hit, which is then in
    // slot 0.
    static bool HasRaycast(engine::Vector2 origin, engine::Vector2 direction, std::span<engine::RaycastHit2D> hits,
                           float distance, engine::LayerMask layerMask);

private:
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef, CircleCollider2DRef>> _filter;
    ecs::World* _world = nullptr;
    IGravityService* _gravityService = nullptr;
    std::array<engine::RaycastHit2D, 1> _hits{};
};

} // namespace Game
