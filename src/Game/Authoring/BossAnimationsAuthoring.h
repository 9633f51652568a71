#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/BossAnimationState.h"

namespace Game {

class BossAnimationsAuthoring final
    : public engine::ComponentOf<BossAnimationsAuthoring, AnimationsAuthoring<BossAnimationState>> {
public:
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "BossAnimationsAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    BOOST_DESCRIBE_CLASS(BossAnimationsAuthoring, (AnimationsAuthoring<BossAnimationState>), (), (), ())
};

} // namespace Game
