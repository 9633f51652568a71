#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/SceneOperation.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Game/NodeCanvas/LevelSceneList.h"

namespace Arvix::Scenes {
class IArScenesService;
}

namespace Game {

// Loads, as the active scene, the level scene that "CurrentLevelIndex" names, and succeeds once it is loaded.
// A stored index outside the list falls back to its first scene; an empty list fails the task.
class LoadCurrentLevelActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override { return "Load Next Level"; }

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop(bool interrupted) override;

private:
    void EndIfAbandoned();

    std::int32_t _levelIndex = 0;
    engine::BlackboardParam<ArSceneList> _levels;
    Arvix::Scenes::IArScenesService* _scenesService = nullptr;
    Arvix::NodeCanvas::SceneOperation _operation;

    BOOST_DESCRIBE_CLASS(LoadCurrentLevelActionTask, (Arvix::NodeCanvas::ArActionTask), (), (), (_levels))
};

} // namespace Game
