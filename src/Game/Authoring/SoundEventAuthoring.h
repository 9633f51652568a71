#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Without outsideCall the entity's queue is replaced by one loop of soundEvent, playing from the
// start of the level. With outsideCall the entity is kept and each Play() queues a one-shot.
class SoundEventAuthoring final : public engine::ComponentOf<SoundEventAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    SoundEventAuthoring() = default;

    void Setup(ecs::Entity& entity) override;

    // For callbacks wired in the editor. Does nothing without outsideCall, before conversion or once
    // the entity is gone (its handle may by then name another entity's slot).
    void Play();

    void Set(engine::EventReference sound, bool relative, bool rotation, bool outside) {
        soundEvent = sound;
        relativeVelocity = relative;
        rotationVelocity = rotation;
        outsideCall = outside;
    }
    ecs::Entity Entity() const { return _entity; }
    std::string_view TypeName() const override { return "SoundEventAuthoring"; }

private:
    engine::EventReference soundEvent;
    bool relativeVelocity = false;
    bool rotationVelocity = false;
    bool outsideCall = false;
    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> _entity;

    BOOST_DESCRIBE_CLASS(SoundEventAuthoring, (), (), (), (soundEvent, relativeVelocity, rotationVelocity, outsideCall))
};

} // namespace Game
