#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/Tags/ArTag.h"
#include "Ecs/Entity.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes JumpAttack: which tags a landing from above damages, with its effect and sound. The
// effect object is switched off until a hit shows it.
class JumpAttackAuthoring final : public engine::ComponentOf<JumpAttackAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    void Set(engine::GameObject* vfx, engine::EventReference sound, std::vector<Arvix::Tags::ArTag> tags_) {
        attackVFX = vfx;
        attackSoundEvent = sound;
        tags = std::move(tags_);
    }
    std::string_view TypeName() const override { return "JumpAttackAuthoring"; }

private:
    engine::Ref<engine::GameObject> attackVFX;
    engine::EventReference attackSoundEvent;
    std::vector<Arvix::Tags::ArTag> tags;

    BOOST_DESCRIBE_CLASS(JumpAttackAuthoring, (), (), (), (attackVFX, attackSoundEvent, tags))
};

} // namespace Game
