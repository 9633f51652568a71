/*
 * Handles a rating request synchronously with one log line, starting no background work.
 */
#include "Game/Services/Reviews/DefaultReviewService.h"

#include "Arvix/Core/ArDebug.h"

namespace Game {

void DefaultReviewService::ShowRateUs() { Arvix::Core::ArDebug::Log("Show Review Flow"); }

} // namespace Game
