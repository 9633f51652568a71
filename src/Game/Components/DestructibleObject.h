#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Game/Enums/DestructibleState.h"

namespace Game {

// An object that breaks into its fragments when a contact or explosion hits it. FragmentsRenderer
// holds each fragment's renderer in the same order (null for a fragment without one);
// ForceMagnitude and HitPoint are the strength and point of the breaking hit.
struct DestructibleObject {
    std::vector<engine::Ref<engine::GameObject>> Fragments{};
    std::vector<engine::Ref<engine::Renderer>> FragmentsRenderer{};
    DestructibleState State = DestructibleState::Intact;
    float ForceMagnitude = 0.0f;
    engine::Vector2 HitPoint{};
};
BOOST_DESCRIBE_STRUCT(DestructibleObject, (), (Fragments, FragmentsRenderer, State, ForceMagnitude, HitPoint))

} // namespace Game
