#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArSceneOperationTask.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Game/NodeCanvas/LevelSceneList.h"

namespace Game {

// Loads, as the active scene, the level scene that "CurrentLevelIndex" names, and succeeds once it is loaded.
// A stored index outside the list falls back to its first scene; an empty list fails the task.
class LoadCurrentLevelActionTask final : public Arvix::NodeCanvas::ArSceneOperationTask {
public:
    std::string Info() const override { return "Load Next Level"; }

protected:
    void Start() override;
    std::string NotDone() const override;

private:
    std::int32_t _levelIndex = 0;
    engine::BlackboardParam<ArSceneList> _levels;

    BOOST_DESCRIBE_CLASS(LoadCurrentLevelActionTask, (Arvix::NodeCanvas::ArSceneOperationTask), (), (), (_levels))
};

} // namespace Game
