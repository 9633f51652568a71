#pragma once

#include <memory>

#include "Engine/Loop/AsyncOperation.h"

namespace engine {

// Stand-in of the authentication service, journaled under "authentication". Nobody is signed in
// at start; an anonymous sign-in signs the player in when it completes, unless configured to fail.
class Authentication {
public:
    static bool IsSignedIn();
    static std::shared_ptr<AsyncOperation> SignInAnonymousAsync();
};

} // namespace engine
