#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/TrapAnimationState.h"

namespace Game {

class TrapAnimationsAuthoring final
    : public engine::ComponentOf<TrapAnimationsAuthoring, AnimationsAuthoring<TrapAnimationState>> {
public:
    std::string_view TypeName() const override { return "TrapAnimationsAuthoring"; }
    BOOST_DESCRIBE_CLASS(TrapAnimationsAuthoring, (AnimationsAuthoring<TrapAnimationState>), (), (), ())
};

} // namespace Game
