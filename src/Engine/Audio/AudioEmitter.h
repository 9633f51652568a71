#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Audio/EventInstance.h"
#include "Engine/Audio/EventReference.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"

namespace engine {

// Plays its event as an instance attached to its own transform. Play starts it afresh (ending the
// one before at once); Stop lets it fade out and releases it. The sound ends with the component.
// A copy plays nothing until told to.
class AudioEmitter final : public ComponentOf<AudioEmitter> {
public:
    EventReference eventReference;

    void Play();
    void Stop();
    bool IsPlaying() const { return _instance.IsPlaying(); }

    std::string_view TypeName() const override { return "AudioEmitter"; }
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(AudioEmitter, (), (eventReference), (), ())

private:
    NotCopied<EventInstance> _instance;
};

} // namespace engine
