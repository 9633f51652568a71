/*
 * Creates a shadow object from a template, places it in relation to the caster, detaches it and
 * records it on the caster's entity with the settings for fading and scaling. The Shadow component
 * is written last, so it exists only when there is an object for it to name.
 */
#include "Game/Authoring/ShadowAuthoring.h"

#include "Arvix/Core/ArExtensions.h"
#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Shadow.h"

namespace Game {

void ShadowAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // Without a template there is nothing to place; a Shadow naming no object would only mislead
    // the shadow system, so none is written.
    if (!shadowPrefab) {
        engine::Log::Warning("ShadowAuthoring on '{}': shadowPrefab is not set; no shadow is made",
                             gameObject()->name());
        return;
    }
    // The copy starts as a child of the caster, which gives the local position and scale set below
    // their meaning.
    Arvix::ECS::ArEntity* shadow = Arvix::Core::ArExtensions::ArInstantiate(shadowPrefab.get(), defaultPosition,
                                                                            engine::Quaternion::identity, transform());
    if (!shadow) {
        engine::Log::Warning("ShadowAuthoring on '{}': shadowPrefab could not be copied; no shadow is made",
                             gameObject()->name());
        return;
    }
    engine::Transform* placed = shadow->transform();
    // Position and scale must be set before the detach, since without a parent local values are
    // world values. For an unrotated, unscaled caster at x = 10 and a defaultPosition x of 2, the
    // shadow ends at x = 12.
    placed->SetLocalPosition(defaultPosition);
    placed->SetLocalScale(defaultScale);
    // The true argument keeps the world placement while the parent is removed.
    placed->SetParent(nullptr, true);
    world->Replace<Shadow>(entity, Shadow{.ShadowObject = shadow,
                                          .DefaultScale = defaultScale,
                                          .OffsetXRaycast = offsetXRaycast,
                                          .HeightRaycast = heightRaycast,
                                          .MaxAngleVisible = maxAngleVisible,
                                          .MinScaleMultiplier = minScaleMultiplier,
                                          .MinAlphaMultiplier = minAlphaMultiplier,
                                          .FadeAnimationCurve = fadeAnimationCurve,
                                          .FadeTime = fadeTime});
}

} // namespace Game
