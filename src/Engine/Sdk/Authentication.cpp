/*
 * Keeps one signed-in flag in the SDK state, set by the sign-in and read by the query, with both
 * calls journaled.
 */
#include "Engine/Sdk/Authentication.h"

#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

constexpr std::string_view Name = "authentication";

struct AuthenticationState {
    bool signedIn = false;
};

} // namespace

bool Authentication::IsSignedIn() {
    const bool signedIn = SdkState<AuthenticationState>().signedIn;
    SdkJournal::Record(Name, "IsSignedIn", {}, signedIn);
    return signedIn;
}

// The flag is set in the completion callback, so calling this does not by itself change
// IsSignedIn.
std::shared_ptr<AsyncOperation> Authentication::SignInAnonymousAsync() {
    return Sdk::Awaitable(Name, "SignInAnonymousAsync", {}, [] { SdkState<AuthenticationState>().signedIn = true; });
}

} // namespace engine
