/*
 * The settings of an explosive object are held here until conversion turns them into components.
 * They fall into two groups: most describe the blast itself, while the timer, water and fuse
 * fields matter only for the optional countdown. Before conversion, remapping can redirect the
 * effect handles to a copied hierarchy.
 */
#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Writes CanExplosion with the effects hidden and no shake running, and, for a positive
// timerToExplosion (seconds), an unlit ExplosionTimer; without one the object explodes on contact.
class CanExplosionAuthoring final : public engine::ComponentOf<CanExplosionAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    // Conversion switches off the objects these handles name, so a copy that kept the old handles
    // would hide the original's effects instead of its own.
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "CanExplosionAuthoring"; }

private:
    float explosionRadius = 0.0f;
    float explosionCooldown = 0.2f;
    float reactivateCooldown = 0.0f;
    float deathRadius = 0.0f;
    float force = 0.0f;
    engine::Ease easeType = engine::Ease::Linear;
    std::vector<engine::Sprite> explosionSprites;
    std::vector<float> explosionSpritesTimePercent;
    engine::Ref<engine::GameObject> explosionVFX;
    engine::Ref<engine::GameObject> dustVFX;
    // At the default of 0 conversion writes no countdown, and waterImpact and fuseSoundEvent are
    // then not used.
    float timerToExplosion = 0.0f;
    bool waterImpact = true;
    float minVelocityForSlowMotion = 0.0f;
    float slowMotionRadius = 0.0f;
    engine::EventReference fuseSoundEvent;
    engine::EventReference explosionSoundEvent;

    // Every field is private, so all are named in the last list; a field left out here would be
    // absent from the description.
    BOOST_DESCRIBE_CLASS(CanExplosionAuthoring, (), (), (),
                         (explosionRadius, explosionCooldown, reactivateCooldown, deathRadius, force, easeType,
                          explosionSprites, explosionSpritesTimePercent, explosionVFX, dustVFX, timerToExplosion,
                          waterImpact, minVelocityForSlowMotion, slowMotionRadius, fuseSoundEvent, explosionSoundEvent))
};

} // namespace Game
