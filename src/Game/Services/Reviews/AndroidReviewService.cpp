/*
 * Runs the platform's review prompt as a detached background routine, so the request for a rating
 * returns without waiting for it.
 */
#include "Game/Services/Reviews/AndroidReviewService.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Sdk/Review.h"
#include "Tq/Async/Routine.h"
#include "Tq/Async/UnityAwaiterExts.h"

namespace Game {
namespace {

// Holds nothing of the service, so it may outlive it.
Tq::Async::Routine RunReviewFlow() {
    using namespace Tq::Async;
    try {
        // Launching waits for the request to complete; if the request throws, the launch is
        // skipped and the catch logs it.
        co_await engine::Review::RequestPrompt();
        co_await engine::Review::LaunchPrompt();
    } catch (const std::exception& e) {
        engine::Log::Warning("AndroidReviewService: the review prompt could not be shown: {}", e.what());
    }
}

} // namespace

void AndroidReviewService::Reflect(engine::ClassBuilder<AndroidReviewService>& type) {
    type.Bases<IReviewService>().Method("Init", &AndroidReviewService::Init, engine::Access::Public);
}

// The returned routine is dropped, so a failure has to be handled inside it; no caller could see
// it.
void AndroidReviewService::ShowRateUs() { RunReviewFlow(); }

} // namespace Game
