#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArConditionTask.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// True for the one check after a level has been left, false otherwise. The task listens from its
// initialisation until its graph stops.
class LevelUnloadConditionTask final : public Arvix::NodeCanvas::ArConditionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override { return "<color=red>Level</color> <color=yellow>UNLOAD</color> Level"; }

protected:
    bool OnEvaluate() override { return false; }

private:
    ILevelsService* _levelsService = nullptr;

    BOOST_DESCRIBE_CLASS(LevelUnloadConditionTask, (Arvix::NodeCanvas::ArConditionTask), (), (), ())
};

} // namespace Game
