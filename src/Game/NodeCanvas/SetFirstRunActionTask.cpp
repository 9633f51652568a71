/*
 * Writes the first-run flag to the preferences and succeeds at once.
 */
#include "Game/NodeCanvas/SetFirstRunActionTask.h"

#include "Engine/Prefs/Prefs.h"

namespace Game {

void SetFirstRunActionTask::OnExecute() {
    engine::Prefs::SetBool("Is_First_Run", IsFirstRun);
    End(true);
}

} // namespace Game
