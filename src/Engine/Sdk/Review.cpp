/*
 * Keeps one flag between the two steps of the review flow: a successful request sets it at
 * completion, and a launch uses it up.
 */
#include "Engine/Sdk/Review.h"

#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

constexpr std::string_view Name = "review";

struct ReviewState {
    bool requested = false; // a request completed and has not been launched yet
};

} // namespace

std::shared_ptr<AsyncOperation> Review::RequestPrompt() {
    return Sdk::Awaitable(Name, "RequestPrompt", {}, [] { SdkState<ReviewState>().requested = true; });
}

std::shared_ptr<AsyncOperation> Review::LaunchPrompt() {
    if (!SdkState<ReviewState>().requested) {
        SdkJournal::Record(Name, "LaunchPrompt", {}, Sdk::ErrorResult("no prompt was requested"));
        auto operation = std::make_shared<AsyncOperation>();
        Sdk::Later(1, [operation] { operation->Finish("no prompt was requested"); });
        return operation;
    }
    // Cleared at the call, not at completion, so a second launch needs a new request even if this
    // one is configured to fail.
    SdkState<ReviewState>().requested = false;
    return Sdk::Awaitable(Name, "LaunchPrompt", {});
}

} // namespace engine
