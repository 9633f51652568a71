#pragma once

namespace engine {

// Makes the camera rig and its rails extension loadable from scene files ("CameraRig",
// "CameraRigRails"). Safe to call more than once.
void RegisterCameraRigTypes();

} // namespace engine
