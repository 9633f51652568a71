#pragma once

#include <unordered_set>
#include <vector>

#include "Ecs/Entity.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/ExplosionTimer.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/GravityService.h"

namespace Game {

// Explosives. One without a fuse blows up in the step of its Contact; a fused one lights on its
// first Contact, burns (sprites, shake, looping fuse sound) and blows up when the fuse is out, and
// water puts a burning fuse out for ReactivateCooldown seconds. A blast throws the dynamic bodies
// around it, kills enemies and damages hit-point holders within DeathRadius, breaks hinges, passes
// a Contact on to explosives and breakables (later ones in the filter react in the same run) and
// may start a slow motion when the player is close and the scene moves fast. An explosive blows
// up once: it is then destroyed at once and ignored until it is gone.
class ExplosionSystem final : public ecs::IRunSystem {
public:
    static constexpr std::size_t MaxOverlaps = 128;
    // Seconds until a killed enemy or an unhinged object is removed.
    static constexpr float AftermathDelay = 5.0f;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
    }
    void Run() override;

    void Explosion(ecs::Entity entity, engine::Rigidbody2D& body, CanExplosion& canExplosion,
                   const CanMakeDamage& canMakeDamage);

private:
    void PutOut(ecs::Entity entity, CanExplosion& canExplosion, ExplosionTimer& timer);
    // Burns the fuse for one step; true when it is out.
    bool Burn(ecs::Entity entity, CanExplosion& canExplosion, ExplosionTimer& timer);
    void Reach(ecs::Entity explosive, const engine::Rigidbody2D& body, const CanExplosion& canExplosion,
               const CanMakeDamage& canMakeDamage, const engine::Collider2D& collider, ecs::Entity other,
               engine::Rigidbody2D& otherBody, float& speeds, bool& playerNear);
    engine::Vector2 Down() const;

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<CanExplosion, CanMakeDamage, Rigidbody2DRef>> _filter;
    GravityService* _gravityService = nullptr;
    std::vector<engine::Ref<engine::Collider2D>> _overlaps = std::vector<engine::Ref<engine::Collider2D>>(MaxOverlaps);
    // Explosives that have blown up and wait for their removal.
    std::unordered_set<ecs::Entity> _spent;
};

} // namespace Game
