/*
 * Binds the shared animation converter template to EnemyAnimationState and adds the registered
 * name and the class description.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Game/Authoring/AnimationsAuthoring.h"
#include "Game/Enums/EnemyAnimationState.h"

namespace Game {

// Conversion is inherited from AnimationsAuthoring, so a change there affects this converter too.
class EnemyAnimationsAuthoring final
    : public engine::ComponentOf<EnemyAnimationsAuthoring, AnimationsAuthoring<EnemyAnimationState>> {
public:
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "EnemyAnimationsAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }
    // Naming the base here lets code that walks the description reach its described members.
    BOOST_DESCRIBE_CLASS(EnemyAnimationsAuthoring, (AnimationsAuthoring<EnemyAnimationState>), (), (), ())
};

} // namespace Game
