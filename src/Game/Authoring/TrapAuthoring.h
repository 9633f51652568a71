#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Writes Trap, idle and empty. A trap released only by trigger keeps its entity so that scene
// callbacks can ask it to spit the player out.
class TrapAuthoring final : public engine::ComponentOf<TrapAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // For callbacks wired in the scene: requests the release. Does nothing for a trap that does
    // not wait for a trigger, before conversion or once the entity is gone.
    void MoveOut();

    // The null handle unless converted with moveOutByTrigger.
    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "TrapAuthoring"; }

private:
    bool moveOutByTrigger = false;
    float settleCooldown = 0.0f;
    float activateCooldown = 0.0f;
    float torqueGroundMultiplier = 0.0f;
    float torqueAirMultiplier = 0.0f;
    float maxAngularVelocityInAir = 0.0f;
    engine::Ref<engine::SpriteRenderer> timerSpriteRenderer;
    engine::EventReference settleSoundEvent;
    engine::EventReference spitOutSoundEvent;
    engine::NotCopied<ecs::Entity> entity_; // a copy has not converted

    BOOST_DESCRIBE_CLASS(TrapAuthoring, (), (), (),
                         (moveOutByTrigger, settleCooldown, activateCooldown, torqueGroundMultiplier,
                          torqueAirMultiplier, maxAngularVelocityInAir, timerSpriteRenderer, settleSoundEvent,
                          spitOutSoundEvent))
};

} // namespace Game
