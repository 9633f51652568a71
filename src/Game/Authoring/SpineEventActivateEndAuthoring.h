/*
 * Binds SpineEventAuthoring to the EndActivateSpineEvent marker, which the base adds when the
 * configured skeleton event fires; only the type name is supplied here.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/SpineEventAuthoring.h"
#include "Game/Components/EndActivateSpineEvent.h"

namespace Game {

class SpineEventActivateEndAuthoring final
    : public engine::ComponentOf<SpineEventActivateEndAuthoring, SpineEventAuthoring<EndActivateSpineEvent>> {
public:
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "SpineEventActivateEndAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    // Listing the base lets reflection reach its skeletonAnimation and spineEvent fields through
    // this class.
    BOOST_DESCRIBE_CLASS(SpineEventActivateEndAuthoring, (SpineEventAuthoring<EndActivateSpineEvent>), (), (), ())
};

} // namespace Game
