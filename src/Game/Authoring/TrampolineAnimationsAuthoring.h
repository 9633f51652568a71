#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/TrampolineAnimationState.h"

namespace Game {

class TrampolineAnimationsAuthoring final : public engine::ComponentOf<TrampolineAnimationsAuthoring, AnimationsAuthoring<TrampolineAnimationState>> {
public:
    BOOST_DESCRIBE_CLASS(TrampolineAnimationsAuthoring, (AnimationsAuthoring<TrampolineAnimationState>), (), (), ())
};

} // namespace Game
