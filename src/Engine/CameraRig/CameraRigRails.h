#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"

namespace engine {

// The rails extension of a camera rig, placed beside the CameraRig on the camera's object so that
// scene data and the game can name it. It holds no rails yet and does not steer the rig.
class CameraRigRails final : public ComponentOf<CameraRigRails> {
public:
    std::string_view TypeName() const override { return "CameraRigRails"; }

    BOOST_DESCRIBE_CLASS(CameraRigRails, (), (), (), ())
};

} // namespace engine
