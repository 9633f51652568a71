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
    std::string_view TypeName() const override { return "SpineEventActivateEndAuthoring"; }
    BOOST_DESCRIBE_CLASS(SpineEventActivateEndAuthoring, (SpineEventAuthoring<EndActivateSpineEvent>), (), (), ())
};

} // namespace Game
