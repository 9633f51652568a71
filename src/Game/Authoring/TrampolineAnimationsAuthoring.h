/*
 * Fixes AnimationsAuthoring to the TrampolineAnimationState enum and gives the result a registered
 * type name; conversion itself is left to the base.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/TrampolineAnimationState.h"

namespace Game {

class TrampolineAnimationsAuthoring final
    : public engine::ComponentOf<TrampolineAnimationsAuthoring, AnimationsAuthoring<TrampolineAnimationState>> {
public:
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "TrampolineAnimationsAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }

    // The base is named so that whatever it describes stays reachable through this type.
    BOOST_DESCRIBE_CLASS(TrampolineAnimationsAuthoring, (AnimationsAuthoring<TrampolineAnimationState>), (), (), ())
};

} // namespace Game
