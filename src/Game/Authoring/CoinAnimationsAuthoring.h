#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/CoinAnimationState.h"

namespace Game {

class CoinAnimationsAuthoring final : public engine::ComponentOf<CoinAnimationsAuthoring, AnimationsAuthoring<CoinAnimationState>> {
public:
    BOOST_DESCRIBE_CLASS(CoinAnimationsAuthoring, (AnimationsAuthoring<CoinAnimationState>), (), (), ())
};

} // namespace Game
