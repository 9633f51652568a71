#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Tags/ArTag.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Landing on an entity from above damages it when its tag is one of Tags.
struct JumpAttack {
    // Shown on a hit; inactive until then. May be unset.
    engine::Ref<engine::GameObject> AttackVFX{};
    engine::EventReference AttackSoundEvent{};
    std::vector<Arvix::Tags::ArTag> Tags{};
};
BOOST_DESCRIBE_STRUCT(JumpAttack, (), (AttackVFX, AttackSoundEvent, Tags))

} // namespace Game
