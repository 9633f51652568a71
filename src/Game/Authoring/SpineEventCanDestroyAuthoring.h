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
    std::string_view TypeName() const override { return "SpineEventCanDestroyAuthoring"; }
    BOOST_DESCRIBE_CLASS(SpineEventCanDestroyAuthoring, (SpineEventAuthoring<CanDestroy>), (), (), ())
};

} // namespace Game
