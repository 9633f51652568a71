#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Arvix/Analytics/IArAnalyticsService.h"
#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// Reloads the current sub-level and succeeds once it is loaded; reports "level_restart" with the
// sub-level in force when it starts.
class RestartSubLevelActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override { return "<color=red>Restart</color> <color=yellow>SUB-LEVEL</color>"; }

protected:
    void OnExecute() override;

private:
    ILevelsService* _levelsService = nullptr;
    Arvix::Analytics::IArAnalyticsService* _analyticsService = nullptr;

    BOOST_DESCRIBE_CLASS(RestartSubLevelActionTask, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};

} // namespace Game
