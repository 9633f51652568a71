#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/Audio/EventReference.h"

namespace Game {

// A spring launching along the object's up axis at conversion; the visual's rest position is
// its local position then.
class SpringAuthoring final : public engine::ComponentOf<SpringAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "SpringAuthoring"; }

    engine::Ref<engine::Transform> graphicTransform;
    float impulse = 0.0f;
    float reactionTime = 0.0f;
    float pushCooldown = 0.0f;
    bool checkGround = false;
    engine::EventReference jumpSoundEvent;

    BOOST_DESCRIBE_CLASS(SpringAuthoring, (),
                         (graphicTransform, impulse, reactionTime, pushCooldown, checkGround, jumpSoundEvent), (), ())
};

} // namespace Game
