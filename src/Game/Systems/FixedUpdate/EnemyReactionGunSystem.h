#pragma once

#include <array>
#include <vector>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyReactionGun.h"
#include "Game/Components/EnemyShockCooldown.h"
#include "Game/Components/EnemyVisionArea.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"

namespace engine {
class CircleCollider2D;
} // namespace engine

namespace Game {

struct EnemyMovement;

// A gunner that sees the player runs at it until it is in range, backs away when the player comes
// too close (unless it is static or something stands right behind it), and fires a bullet each
// time its attack animation's hit event comes within the shooting window: straight along its
// heading, or on an arc aimed to land on the player.
class EnemyReactionGunSystem final : public ecs::IRunSystem {
public:
    static constexpr int MaxHits = 20;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    // Something solid (not a trigger, not `collider`) lies within two radii along the direction.
    bool CheckHits(engine::Vector2 position, engine::Vector2 direction, const engine::CircleCollider2D* collider);

    struct Aim {
        engine::Vector2 Direction;
        float Speed = 0.0f;
    };
    // The launch of an arc from `from` that rises `height` above it and comes down on `target`
    // (taken as lying as far below as it is away vertically); `straight` when no arc can be
    // computed (no height, no gravity, or a result that is not a number).
    static Aim Arc(engine::Vector2 from, engine::Vector2 target, float height, float maxAngle, float gravity,
                   engine::Vector2 heading, Aim straight);

private:
    void Fire(ecs::Entity enemy, const EnemyReactionGun& gun, EnemyMovement& movement, engine::Vector2 target);
    void Report(ecs::Entity enemy, const char* problem);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Enemy, EnemyReactionGun, EnemyVisionArea, Rigidbody2DRef>,
                ecs::Exc<EnemyShockCooldown, Destroy>>
        _filter;
    IGravityService* _gravityService = nullptr;
    std::array<engine::RaycastHit2D, MaxHits> _hits{};
    int _hitCount = 0;
    std::vector<ecs::Entity> _reported;
};

} // namespace Game
