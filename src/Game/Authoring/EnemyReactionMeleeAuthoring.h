/*
 * Prepares an enemy's close combat in two steps: it switches the hit effect object off, then
 * copies the settings into an EnemyReactionMelee component. The first step acts on the scene
 * object and doesn't depend on the entity's world, while the second needs that world. The
 * component receives the same effect reference, so the object can still be reached through it
 * after being switched off.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/EnemyReactionMelee.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Writes the close-combat settings; the hit effect waits, inactive, for the first hit.
class EnemyReactionMeleeAuthoring final
    : public engine::ComponentOf<EnemyReactionMeleeAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // Done before the world lookup, so the effect is hidden even when no component can be
        // written. The reference may be empty, in which case there is nothing to hide.
        if (engine::GameObject* vfx = hitVFX.get()) vfx->SetActive(false);
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        // The member order is that of EnemyReactionMelee, where AttackCooldown comes before
        // DelayToMove; the fields below have those two the other way round.
        world->Replace<EnemyReactionMelee>(entity, EnemyReactionMelee{.RunUpSpeed = runUpSpeed,
                                                                      .AttackDistance = attackDistance,
                                                                      .AttackHeight = attackHeight,
                                                                      .AttackDelay = attackDelay,
                                                                      .AttackCooldown = attackCooldown,
                                                                      .DelayToMove = delayToMove,
                                                                      .AttackObject = attackObject,
                                                                      .HitVFX = hitVFX,
                                                                      .AttackSoundEvent = attackSoundEvent});
    }
    // Both object references, attackObject and hitVFX, are private to this class, so the base call
    // is followed by one that is given the derived object.
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "EnemyReactionMeleeAuthoring"; }

private:
    float runUpSpeed = 0.0f;
    float attackDistance = 0.0f;
    float attackHeight = 0.0f;
    float attackDelay = 0.0f;
    float delayToMove = 0.0f;
    float attackCooldown = 0.0f;
    // Setup passes this object on without changing its active state, unlike hitVFX.
    engine::Ref<engine::GameObject> attackObject;
    engine::Ref<engine::GameObject> hitVFX;
    engine::EventReference attackSoundEvent;

    BOOST_DESCRIBE_CLASS(EnemyReactionMeleeAuthoring, (), (), (),
                         (runUpSpeed, attackDistance, attackHeight, attackDelay, delayToMove, attackCooldown,
                          attackObject, hitVFX, attackSoundEvent))
};

} // namespace Game
