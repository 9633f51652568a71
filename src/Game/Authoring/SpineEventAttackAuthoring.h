#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/SpineEventAuthoring.h"
#include "Game/Components/CanAttack.h"

namespace Game {

class SpineEventAttackAuthoring final
    : public engine::ComponentOf<SpineEventAttackAuthoring, SpineEventAuthoring<CanAttack>> {
public:
    std::string_view TypeName() const override { return "SpineEventAttackAuthoring"; }
    BOOST_DESCRIBE_CLASS(SpineEventAttackAuthoring, (SpineEventAuthoring<CanAttack>), (), (), ())
};

} // namespace Game
