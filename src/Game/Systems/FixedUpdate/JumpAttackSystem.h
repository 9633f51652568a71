#pragma once

#include <utility>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/BottomBounceCollision.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/JumpAttack.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// Landing on a tagged entity with hit points damages it, every physics step while the landing
// contact lasts and the attacker was not rising faster than 1 unit/s. The hit effect and sound
// mark the start of an attack: they come once per uninterrupted contact with one victim.
class JumpAttackSystem final : public ecs::IRunSystem {
public:
    static constexpr float MaxRisingSpeed = 1.0f;
    // The effect appears this far below the attacker, in world space.
    static constexpr float EffectDrop = 0.5f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

private:
    bool WasAttacking(ecs::Entity attacker, ecs::Entity victim) const;
    void StartAttack(ecs::Entity attacker, const JumpAttack& attack);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<JumpAttack, Rigidbody2DPrevVelocity, BottomBounceCollision, CanMakeDamage>> _filter;
    GravityService* _gravityService = nullptr;
    // (attacker, victim) of the attacks of the previous step and of this one.
    std::vector<std::pair<ecs::Entity, ecs::Entity>> _previous;
    std::vector<std::pair<ecs::Entity, ecs::Entity>> _current;
};

} // namespace Game
