#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// Unlocks the level after the active one (the last level stays as it is) and saves the progress.
class UnlockNextLevelActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override { return "Unlock Next Level"; }

protected:
    void OnExecute() override;

private:
    ILevelsService* _levelsService = nullptr;

    BOOST_DESCRIBE_CLASS(UnlockNextLevelActionTask, (Arvix::NodeCanvas::ArActionTask), (), (), ())
};

} // namespace Game
