#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Ecs/Entity.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// Writes an intact Vase whose fragments are the entity views of fragmentVaseObject's children, in
// child order, and gives the entity maxHealth hit points. A HealthAuthoring after this one on the
// object replaces that Health whole.
class VaseAuthoring final : public engine::ComponentOf<VaseAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "VaseAuthoring"; }

private:
    int maxHealth = 0;
    std::vector<float> healthPercent = std::vector<float>(3);
    engine::Sprite crackVaseSprite;
    engine::Ref<engine::GameObject> fragmentVaseObject;
    float fragmentsDestroyTime = 0.0f;
    engine::Ref<engine::GameObject> coinGeneratorObject;
    engine::Ref<engine::GameObject> coinVFX;
    Arvix::Mathfx::TweenAnimationCurve fadeAnimationCurve{};
    float fadeValue = 0.0f;
    float fadeTime = 0.0f;
    float fadeDelay = 0.0f;
    engine::EventReference impactSoundEvent;
    engine::EventReference crackSoundEvent;
    engine::EventReference crashSoundEvent;

    BOOST_DESCRIBE_CLASS(VaseAuthoring, (), (), (),
                         (maxHealth, healthPercent, crackVaseSprite, fragmentVaseObject, fragmentsDestroyTime,
                          coinGeneratorObject, coinVFX, fadeAnimationCurve, fadeValue, fadeTime, fadeDelay,
                          impactSoundEvent, crackSoundEvent, crashSoundEvent))
};

} // namespace Game
