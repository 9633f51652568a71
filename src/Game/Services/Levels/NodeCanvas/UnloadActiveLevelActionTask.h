#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// Leaves the level in play and succeeds once it is gone.
class UnloadActiveLevelActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override { return "<color=red>Unload</color> <color=yellow>ACTIVE</color> Level"; }

protected:
    void OnExecute() override;

private:
    ILevelsService* _levelsService = nullptr;

    BOOST_DESCRIBE_CLASS(UnloadActiveLevelActionTask, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};

} // namespace Game
