/*
 * Registers the rig and its rails component under their scene names; the static flag keeps
 * repeated calls from registering them again.
 */
#include "Engine/CameraRig/CameraRigTypes.h"

#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/CameraRigRails.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace engine {

void RegisterCameraRigTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<CameraRig>("CameraRig");
    ComponentRegistry::Register<CameraRigRails>("CameraRigRails");
}

} // namespace engine
