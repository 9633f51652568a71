#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// The finish of a sub-level. With createBoundary_ it also closes the level camera's right side
// at xOffset + (its x - 2.5).
class FinishAuthoring final : public engine::ComponentOf<FinishAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    std::string_view TypeName() const override { return "FinishAuthoring"; }

    engine::Ref<engine::BehaviourTreeOwner> behaviourTreeOwner_;
    engine::EventReference pickFinishSoundEvent;
    bool createBoundary_ = true;
    float xOffset = 0.0f;

    BOOST_DESCRIBE_CLASS(FinishAuthoring, (), (behaviourTreeOwner_, pickFinishSoundEvent, createBoundary_, xOffset), (),
                         ())
};

} // namespace Game
