#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "Engine/Physics/PhysicsMaterial2D.h"

namespace Game {

// The body's shared material at conversion (may be empty); friction falls back to it.
struct Physics2DMaterialDefaults {
    std::shared_ptr<engine::PhysicsMaterial2D> PhysicsMaterial2D{};
};
BOOST_DESCRIBE_STRUCT(Physics2DMaterialDefaults, (), (PhysicsMaterial2D))

} // namespace Game
