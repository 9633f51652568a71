#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/NodeCanvas/ArActionTask.h"

namespace ecs {
class World;
}

namespace Game {

// Switches the main camera's rig on (it recomputes its screen size) or off. Off, the camera is
// pinned over the player's x at its own height and the given depth; without a player it stays
// where it is.
class SetCameraSettingsActionTask final : public Arvix::NodeCanvas::ArActionTask {
public:
    bool CameraState = true;
    float CameraZOffset = -10.0f;

    void Init(Arvix::Core::IArContainer* container) override;
    std::string Info() const override;

protected:
    void OnExecute() override;

private:
    ecs::World* _world = nullptr;

    BOOST_DESCRIBE_CLASS(SetCameraSettingsActionTask, (Arvix::NodeCanvas::ArActionTask), (CameraState, CameraZOffset),
                         (), ())
};

} // namespace Game
