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
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "TrapAnimationsAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    BOOST_DESCRIBE_CLASS(TrapAnimationsAuthoring, (AnimationsAuthoring<TrapAnimationState>), (), (), ())
};

} // namespace Game
