#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Writes Health with the authored hit points and no damage cause yet; the damage effect starts
// hidden. Keeps the entity it converted.
class HealthAuthoring final : public engine::ComponentOf<HealthAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // The null handle until converted.
    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "HealthAuthoring"; }

private:
    int amount = 0;
    engine::Ref<engine::GameObject> getDamageVFX;
    engine::EventReference getDamageSoundEvent;
    engine::NotCopied<ecs::Entity> entity_; // a copy has not converted

    BOOST_DESCRIBE_CLASS(HealthAuthoring, (), (), (), (amount, getDamageVFX, getDamageSoundEvent))
};

} // namespace Game
