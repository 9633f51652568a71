#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Engine/Objects/ComponentOf.h"
#include "Game/Components/Eyes.h"

namespace Arvix::Generated {

// Writes the authored eyes whole; the pupil reference follows a copied hierarchy.
class Eyes_ final : public engine::ComponentOf<Eyes_, ECS::ArAuthoring<Game::Eyes>> {
public:
    std::string_view TypeName() const override { return "Eyes_"; }

    BOOST_DESCRIBE_CLASS(Eyes_, (ECS::ArAuthoring<Game::Eyes>), (), (), ())
};

} // namespace Arvix::Generated
