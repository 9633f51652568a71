#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// Reloads the active level from its first sub-level and succeeds once it is loaded.
class RestartLevelActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override { return "<color=red>Restart</color> <color=yellow>LEVEL</color>"; }

protected:
    void OnExecute() override;

private:
    ILevelsService* _levelsService = nullptr;

    BOOST_DESCRIBE_CLASS(RestartLevelActionTask, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};

} // namespace Game
