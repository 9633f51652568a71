#pragma once

#include <array>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyReactionMelee.h"
#include "Game/Components/EnemyShockCooldown.h"
#include "Game/Components/EnemyVisionArea.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/IGravityService.h"
#include "Game/Services/Input/IInputService.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
} // namespace engine

namespace Game {

// A melee enemy that sees the player runs at it, winds up when the player is within reach (or a
// breakable box, vase or explosive box stands in its way), and, once its attack animation opens
// the hit window, strikes the player standing in its attack object's trigger. The end of the
// animation starts the cooldown and a short pause.
class EnemyReactionMeleeSystem final : public ecs::IRunSystem {
public:
    static constexpr int MaxHits = 2;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
        injector.Slot(_inputService);
    }
    void Run() override;

private:
    // The first solid hit of the ray is a box, vase or explosive box (never a bullet).
    bool BreakableAhead(const engine::Collider2D* own, engine::Vector2 origin, engine::Vector2 direction,
                        float distance, int layerMask) const;
    void Strike(ecs::Entity enemy, const EnemyReactionMelee& melee, const engine::Collider2D* own);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Enemy, EnemyReactionMelee, EnemyVisionArea, Rigidbody2DRef, FacingDirection, CanMakeDamage>,
                ecs::Exc<EnemyShockCooldown, Destroy>>
        _filter;
    IGravityService* _gravityService = nullptr;
    IInputService* _inputService = nullptr;

    // Shared by every instance: the probe is used and read within one call.
    static inline std::array<engine::RaycastHit2D, MaxHits> s_hits{};
    static inline int s_hitCount = 0;
};

} // namespace Game
