#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Objects/Ref.h"
#include "Game/Objects/CameraTargets.h"

namespace Game {

// The level's camera rig, and the extra targets it follows beside the player when MultiTarget is
// set.
struct ProCamera2DRef {
    engine::Ref<engine::CameraRig> ProCamera2D{};
    bool MultiTarget = false;
    // The converter's own list, shared rather than copied.
    std::shared_ptr<std::vector<CameraTargets>> Targets{};
};
BOOST_DESCRIBE_STRUCT(ProCamera2DRef, (), (ProCamera2D, MultiTarget, Targets))

} // namespace Game
