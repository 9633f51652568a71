/*
 * Puts AudioEmitter into the component registry; the static flag turns every later call into a
 * no-op.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioEmitter.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<AudioEmitter>("AudioEmitter");
}

} // namespace engine
