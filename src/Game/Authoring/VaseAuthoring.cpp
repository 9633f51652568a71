/*
 * Converts an authored vase into a Vase component plus a Health amount on the same entity. Setup
 * gathers the fragments, copies the remaining settings and references, and then writes both
 * components, so maxHealth ends up in each of them.
 */
#include "Game/Authoring/VaseAuthoring.h"

#include "Arvix/ECS/ArEntity.h"
#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Health.h"
#include "Game/Components/Vase.h"

namespace Game {

void VaseAuthoring::Setup(ecs::Entity& entity) {
    // Comes before the world check, so the effect object is hidden even when nothing can be
    // converted.
    if (coinVFX) coinVFX->SetActive(false);
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;

    Vase vase;
    if (const engine::GameObject* holder = fragmentVaseObject.get()) {
        for (const engine::Transform* child : holder->transform()->children())
            vase.FragmentsObjects.emplace_back(child->gameObject()->GetComponent<Arvix::ECS::ArEntity>());
    } else {
        engine::Log::Warning("VaseAuthoring on '{}': fragmentVaseObject is not set; the vase breaks into no fragments",
                             gameObject()->name());
    }
    vase.MaxHealth = maxHealth;
    vase.HealthPercent = healthPercent;
    vase.CrackVaseSprite = crackVaseSprite;
    vase.FragmentVaseObject = fragmentVaseObject;
    vase.FragmentsDestroyTime = fragmentsDestroyTime;
    vase.CoinGenerator = coinGeneratorObject;
    vase.CoinVFX = coinVFX;
    vase.FadeAnimationCurve = fadeAnimationCurve;
    vase.FadeValue = fadeValue;
    vase.FadeTime = fadeTime;
    vase.FadeDelay = fadeDelay;
    vase.ImpactSoundEvent = impactSoundEvent;
    vase.CrackSoundEvent = crackSoundEvent;
    vase.CrashSoundEvent = crashSoundEvent;
    vase.State = 0;
    // The fragment list and the other contents are moved out here, so vase must not be read below
    // this line.
    world->Replace<Vase>(entity, std::move(vase));

    // Sets the amount alone: a Health already on the entity keeps its other values.
    if (Health* health = world->GetOrAdd<Health>(entity)) health->Amount = maxHealth;
}

} // namespace Game
