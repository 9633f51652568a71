#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Arvix/Tags/ArTag.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Writes CanContact: impacts faster than responseVelocity count; weight and pressure count only
// when their switches are on (else 0, not sensed). The per-partner bookkeeping starts empty.
class CanContactAuthoring final : public engine::ComponentOf<CanContactAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "CanContactAuthoring"; }

private:
    bool checkResponseWeight = false;
    float responseWeight = 14.0f;
    bool checkResponsePressure = false;
    float responsePressure = 300.0f;
    float responseVelocity = 7.5f;
    bool canGetDamage = false;
    std::vector<Arvix::Tags::ArTag> ignoreTags;

    BOOST_DESCRIBE_CLASS(CanContactAuthoring, (), (), (),
                         (checkResponseWeight, responseWeight, checkResponsePressure, responsePressure,
                          responseVelocity, canGetDamage, ignoreTags))
};

} // namespace Game
