/*
 * Binds the AnimationsAuthoring template to the player's animation states and gives the result one
 * registered name; how the states are converted is decided entirely by that template.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/PlayerAnimationState.h"

namespace Game {

class PlayerAnimationAuthoring final
    : public engine::ComponentOf<PlayerAnimationAuthoring, AnimationsAuthoring<PlayerAnimationState>> {
public:
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "PlayerAnimationAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }

    // The member lists are empty because the class adds no fields; naming the base lets reflection
    // reach it.
    BOOST_DESCRIBE_CLASS(PlayerAnimationAuthoring, (AnimationsAuthoring<PlayerAnimationState>), (), (), ())
};

} // namespace Game
