#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventReference.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The sub-level's apple. When that apple was collected on an earlier run, TakenPrefab is placed
// in its stead.
struct Apple {
    engine::EventReference SoundEvent{};
    engine::Ref<engine::GameObject> PickVFX{};
    engine::Ref<engine::GameObject> TakenPrefab{};
};
BOOST_DESCRIBE_STRUCT(Apple, (), (SoundEvent, PickVFX, TakenPrefab))

} // namespace Game
