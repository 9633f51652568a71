#pragma once

namespace engine {

// Makes the camera rig loadable from scene files ("CameraRig"). Safe to call more than once.
void RegisterCameraRigTypes();

} // namespace engine
