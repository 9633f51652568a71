/*
 * Plays or stops the emitter held by a blackboard parameter and ends in the same call.
 */
#include "Game/NodeCanvas/MusicControlActionTask.h"

#include <fmt/format.h>

namespace Game {

std::string MusicControlActionTask::Info() const {
    return fmt::format("<color=cyan>{0}</color> {1}", play ? "Play" : "Stop", musicEmitter.DisplayText());
}

void MusicControlActionTask::OnExecute() {
    // Two checks: the parameter may yield nothing, or a reference that holds no emitter.
    if (auto emitter = musicEmitter.Get())
        if (engine::AudioEmitter* live = emitter->get()) {
            if (play) live->Play();
            else live->Stop();
        }
    End(true);
}

} // namespace Game
