#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/BossAnimationState.h"

namespace Game {

class BossAnimationsAuthoring final : public engine::ComponentOf<BossAnimationsAuthoring, AnimationsAuthoring<BossAnimationState>> {
public:
    BOOST_DESCRIBE_CLASS(BossAnimationsAuthoring, (AnimationsAuthoring<BossAnimationState>), (), (), ())
};

} // namespace Game
