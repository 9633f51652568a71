#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// PrevPosition starts at the parent's world position at conversion, so the first step turns nothing.
class RelativeRotationAuthoring final
    : public engine::ComponentOf<RelativeRotationAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "RelativeRotationAuthoring"; }

    engine::Ref<engine::GameObject> parentObject;
    float relativeMultiplier = 0.0f;

    BOOST_DESCRIBE_CLASS(RelativeRotationAuthoring, (), (parentObject, relativeMultiplier), (), ())
};

} // namespace Game
