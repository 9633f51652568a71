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
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "SpineEventAttackEndAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    BOOST_DESCRIBE_CLASS(SpineEventAttackEndAuthoring, (SpineEventAuthoring<EndAttack>), (), (), ())
};

} // namespace Game
