/*
 * Pins the public shape of NewPlayer and the numbers behind some of its states. Field names are
 * gathered through Boost.Describe and compared with a written list, and selected enumerators are
 * compared as integers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "Game/Components/NewPlayer.h"

namespace {

// Systems written against the former player model address these fields by name and in this order.
TEST(NewPlayerShape, FieldsInDeclaredOrder) {
    // mp_for_each visits the described members in order, so the position in this vector is the
    // position in the description.
    std::vector<std::string> names;
    boost::mp11::mp_for_each<boost::describe::describe_members<Game::NewPlayer, boost::describe::mod_public>>(
        [&](auto member) { names.emplace_back(member.name); });
    const std::vector<std::string> expected{"AirState",
                                            "MovementState",
                                            "HorizontalSpeed",
                                            "VerticalSpeed",
                                            "IsOnSlope",
                                            "CanWalkOnSlope",
                                            "Settings",
                                            "IsGrounded",
                                            "SurfaceFriction",
                                            "V0",
                                            "T",
                                            "V1",
                                            "SlopeForceVector",
                                            "SlopeState",
                                            "SlopeDownAngle",
                                            "SlopeSideAngle",
                                            "SlopeHitNormal"};
    // The whole list is compared at once: a field that is added, dropped, renamed or moved fails
    // here, and the expected list must change with it.
    EXPECT_EQ(names, expected);
    // Stored numbers of the states the classifier writes.
    EXPECT_EQ(static_cast<int>(Game::AirState::Falling), 2);
    // Inserting an enumerator ahead of one of these shifts its number and fails the check, even
    // when all code using the names still compiles.
    EXPECT_EQ(static_cast<int>(Game::MovementState::Moving), 1);
    EXPECT_EQ(static_cast<int>(Game::SlopeState::Descending), 2);
}

} // namespace
