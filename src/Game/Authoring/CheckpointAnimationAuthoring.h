/*
 * This converter only ties the shared animation conversion to the checkpoint's set of states and
 * gives it a name.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/CheckpointAnimationState.h"

namespace Game {

class CheckpointAnimationAuthoring final
    : public engine::ComponentOf<CheckpointAnimationAuthoring, AnimationsAuthoring<CheckpointAnimationState>> {
public:
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "CheckpointAnimationAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    // The base is listed so that its described members are reachable through this class; it adds
    // none of its own.
    BOOST_DESCRIBE_CLASS(CheckpointAnimationAuthoring, (AnimationsAuthoring<CheckpointAnimationState>), (), (), ())
};

} // namespace Game
