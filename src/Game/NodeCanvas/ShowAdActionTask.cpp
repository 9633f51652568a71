/*
 * Asks the ads service for an advertisement and ends at once, so the flow goes on without waiting
 * for it to close.
 */
#include "Game/NodeCanvas/ShowAdActionTask.h"

#include <fmt/format.h>

#include "Arvix/NodeCanvas/TaskServices.h"
#include "Game/Services/Ads/IAdsService.h"

namespace Game {

void ShowAdActionTask::Init(Arvix::Core::IArContainer* container) {
    _adsService = Arvix::NodeCanvas::detail::RequireService<IAdsService>(container, "IAdsService");
}

std::string ShowAdActionTask::Info() const { return "Show Ad"; }

void ShowAdActionTask::OnExecute() {
    _adsService->Show(Type);
    End(true);
}

} // namespace Game
