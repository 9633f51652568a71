/*
 * The component type is passed to the ArAuthoring base, so this class has no Setup and no fields
 * and adds just its type name and its reflection entry.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/TutorialFinish.h"

namespace Arvix::Generated {

// Marks a tutorial finish zone.
class TutorialFinish_ final : public engine::ComponentOf<TutorialFinish_, ECS::ArAuthoring<Game::TutorialFinish>> {
public:
    std::string_view TypeName() const override { return "TutorialFinish_"; }

    BOOST_DESCRIBE_CLASS(TutorialFinish_, (ECS::ArAuthoring<Game::TutorialFinish>), (), (), ())
};

} // namespace Arvix::Generated
