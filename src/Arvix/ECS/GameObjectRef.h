#pragma once

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Arvix::ECS {

// The scene object a converted entity was made from.
struct GameObjectRef {
    engine::Ref<engine::GameObject> GameObject;
};

} // namespace Arvix::ECS
