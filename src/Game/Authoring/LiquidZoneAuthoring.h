#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// A liquid body. The bubble effect is switched off until a body dives in; the two sprite renderers
// are for level art only and are not converted.
class LiquidZoneAuthoring final : public engine::ComponentOf<LiquidZoneAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "LiquidZoneAuthoring"; }

    float jumpZoneBorder = 0.0f;
    float minJumpMultiplier = 0.0f;
    float maxJumpMultiplier = 0.0f;
    // Seconds.
    float jumpCooldown = 0.0f;
    engine::Ref<engine::GameObject> bubbleVFX;
    engine::Ref<engine::GameObject> waterSplashVFX;
    engine::Vector3 splashOffset;
    engine::Ref<engine::SpriteRenderer> waveSpriteRenderer;
    float damageLineVerticalOffset_ = 0.0f;
    engine::EventReference sound_;
    engine::Ref<engine::SpriteRenderer> waterSpriteRenderer;

    BOOST_DESCRIBE_CLASS(LiquidZoneAuthoring, (),
                         (jumpZoneBorder, minJumpMultiplier, maxJumpMultiplier, jumpCooldown, bubbleVFX, waterSplashVFX,
                          splashOffset, waveSpriteRenderer, damageLineVerticalOffset_, sound_, waterSpriteRenderer),
                         (), ())
};

} // namespace Game
