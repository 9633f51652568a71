#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Audio/AudioEmitter.h"
#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Engine/Objects/Ref.h"

namespace Game {

// Starts or stops a scene's music emitter; without one it only succeeds.
class MusicControlActionTask final : public engine::ActionTask {
public:
    engine::BlackboardParam<engine::Ref<engine::AudioEmitter>> musicEmitter;
    bool play = true;

    std::string Info() const override;

protected:
    void OnExecute() override;

    BOOST_DESCRIBE_CLASS(MusicControlActionTask, (engine::ActionTask), (musicEmitter, play), (), ())
};

} // namespace Game
