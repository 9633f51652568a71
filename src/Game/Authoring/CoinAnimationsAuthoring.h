#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/CoinAnimationState.h"

namespace Game {

class CoinAnimationsAuthoring final
    : public engine::ComponentOf<CoinAnimationsAuthoring, AnimationsAuthoring<CoinAnimationState>> {
public:
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "CoinAnimationsAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    BOOST_DESCRIBE_CLASS(CoinAnimationsAuthoring, (AnimationsAuthoring<CoinAnimationState>), (), (), ())
};

} // namespace Game
