#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/Mathfx/TweenAnimationCurve.h"
#include "Ecs/Entity.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// Makes the caster's drop shadow: a converted copy of shadowPrefab placed at defaultPosition and
// defaultScale relative to the caster, then detached so that it lives outside the caster's
// hierarchy. Works inside a running conversion, since the copy converts on its own.
class ShadowAuthoring final : public engine::ComponentOf<ShadowAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "ShadowAuthoring"; }

    // A template with an ArEntity.
    engine::Ref<Arvix::ECS::ArEntity> shadowPrefab;
    engine::Vector3 defaultPosition;
    engine::Vector3 defaultScale;
    float offsetXRaycast = 0.0f;
    float heightRaycast = 0.0f;
    // Degrees.
    float maxAngleVisible = 0.0f;
    float minScaleMultiplier = 0.0f;
    float minAlphaMultiplier = 0.0f;
    Arvix::Mathfx::TweenAnimationCurve fadeAnimationCurve{};
    // Seconds.
    float fadeTime = 0.0f;

    BOOST_DESCRIBE_CLASS(ShadowAuthoring, (),
                         (shadowPrefab, defaultPosition, defaultScale, offsetXRaycast, heightRaycast, maxAngleVisible,
                          minScaleMultiplier, minAlphaMultiplier, fadeAnimationCurve, fadeTime),
                         (), ())
};

} // namespace Game
