#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/SpineEventAuthoring.h"
#include "Game/Components/EndAttack.h"

namespace Game {

class SpineEventAttackEndAuthoring final
    : public engine::ComponentOf<SpineEventAttackEndAuthoring, SpineEventAuthoring<EndAttack>> {
public:
    std::string_view TypeName() const override { return "SpineEventAttackEndAuthoring"; }
    BOOST_DESCRIBE_CLASS(SpineEventAttackEndAuthoring, (SpineEventAuthoring<EndAttack>), (), (), ())
};

} // namespace Game
