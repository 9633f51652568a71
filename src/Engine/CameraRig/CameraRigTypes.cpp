#include "Engine/CameraRig/CameraRigTypes.h"

#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace engine {

void RegisterCameraRigTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<CameraRig>("CameraRig");
}

} // namespace engine
