#pragma once

#include <boost/describe/class.hpp>

#include "Engine/CameraRig/CameraRigRails.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The rails extension of the level's camera rig.
struct ProCamera2DRailsRef {
    engine::Ref<engine::CameraRigRails> ProCamera2DRails{};
};
BOOST_DESCRIBE_STRUCT(ProCamera2DRailsRef, (), (ProCamera2DRails))

} // namespace Game
