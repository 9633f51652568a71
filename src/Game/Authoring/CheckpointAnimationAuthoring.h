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
    std::string_view TypeName() const override { return "CheckpointAnimationAuthoring"; }
    BOOST_DESCRIBE_CLASS(CheckpointAnimationAuthoring, (AnimationsAuthoring<CheckpointAnimationState>), (), (), ())
};

} // namespace Game
