/*
 * Adds up frame time from zero after each start and ends with success when the sum reaches the
 * wait.
 */
#include "Engine/Flow/WaitActionTask.h"

#include "Engine/Loop/Time.h"

namespace engine {

std::string WaitActionTask::Info() const { return fmt::format("Wait {} sec.", seconds.DisplayText()); }

void WaitActionTask::OnExecute() {
    _elapsed = 0.0;
    // A zero or negative wait ends without needing an update.
    if (seconds.Value() <= 0.0f) End(true);
}

void WaitActionTask::OnUpdate() {
    _elapsed += Time::FrameDelta();
    if (_elapsed >= seconds.Value()) End(true);
}

} // namespace engine
