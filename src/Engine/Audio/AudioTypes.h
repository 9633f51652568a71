#pragma once

namespace engine {

// Makes the audio emitter loadable from scene files ("AudioEmitter"). Safe to call more than once.
void RegisterAudioTypes();

} // namespace engine
