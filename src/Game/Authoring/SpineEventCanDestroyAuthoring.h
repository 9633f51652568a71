/*
 * Instantiates SpineEventAuthoring for CanDestroy: the base keeps the entity in Setup, subscribes
 * on the first frame and adds the marker on a matching event.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/SpineEventAuthoring.h"
#include "Game/Components/CanDestroy.h"

namespace Game {

class SpineEventCanDestroyAuthoring final
    : public engine::ComponentOf<SpineEventCanDestroyAuthoring, SpineEventAuthoring<CanDestroy>> {
public:
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "SpineEventCanDestroyAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    // No members of its own are described; both settings come from the listed base.
    BOOST_DESCRIBE_CLASS(SpineEventCanDestroyAuthoring, (SpineEventAuthoring<CanDestroy>), (), (), ())
};

} // namespace Game
