/*
 * Hands CoroutineHandler to the component registry under its scene-file name, with a static flag
 * guarding against repeat registration.
 */
#include "Game/Utils/UtilsTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Utils/CoroutineHandler.h"

namespace Game {

void RegisterUtilsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry::Register<CoroutineHandler>("CoroutineHandler");
}

} // namespace Game
