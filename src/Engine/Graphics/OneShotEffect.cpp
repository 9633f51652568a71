/*
 * Copies an effect template, switches the copy on and makes sure it carries a timer that removes
 * it.
 */
#include "Engine/Graphics/OneShotEffect.h"

#include <algorithm>

#include "Engine/Graphics/DestroyAfter.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Objects/ObjectSystem.h"

namespace engine {

GameObject* InstantiateOneShotEffect(const GameObject* effect, Vector3 position, Quaternion rotation,
                                     float fallbackSeconds) {
    if (!effect || effect->IsDestroying()) return nullptr;
    GameObject* copy = Instantiate(effect, position, rotation);
    if (!copy) return nullptr;
    // The timer counts only on an active object, so a copy left inactive would stay for good.
    copy->SetActive(true);
    // A template that carries its own timer keeps it.
    if (copy->GetComponent<DestroyAfter>()) return copy;
    const auto particles = copy->GetComponentsInChildren<ParticleSystem>(true);
    // With durations 0.5 and 2 the result is 2, even if the fallback is 3.
    float lifetime = particles.empty() ? fallbackSeconds : 0.0f;
    for (const ParticleSystem* system : particles) lifetime = std::max(lifetime, system->duration);
    copy->AddComponent<DestroyAfter>()->seconds = lifetime;
    return copy;
}

} // namespace engine
