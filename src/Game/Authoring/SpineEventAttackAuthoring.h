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
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "SpineEventAttackAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    BOOST_DESCRIBE_CLASS(SpineEventAttackAuthoring, (SpineEventAuthoring<CanAttack>), (), (), ())
};

} // namespace Game
