#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"

namespace engine {

// Places a switched-on copy of an effect template (usually kept inactive) at the world placement
// and lets the copy destroy itself once its effect has played: after the longest duration of the
// particle systems in its hierarchy, or after `fallbackSeconds` of scaled time when it holds none
// (a template with its own DestroyAfter keeps that timer).
// Null, with nothing created, for a null or destroyed template.
GameObject* InstantiateOneShotEffect(const GameObject* effect, Vector3 position,
                                     Quaternion rotation = Quaternion::identity, float fallbackSeconds = 1.0f);

} // namespace engine
