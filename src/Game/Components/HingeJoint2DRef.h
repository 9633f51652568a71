#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Objects/Ref.h"
#include "Engine/Physics/HingeJoint2D.h"

namespace Game {

// The hinge joints holding the entity together; explosions break them.
struct HingeJoint2DRef {
    std::vector<engine::Ref<engine::HingeJoint2D>> HingeJoints2D{};
};
BOOST_DESCRIBE_STRUCT(HingeJoint2DRef, (), (HingeJoints2D))

} // namespace Game
