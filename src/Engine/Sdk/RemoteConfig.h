#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Sdk/RemoteConfigFetchOperation.h"

namespace engine {

struct RemoteConfigUserAttributes {};

struct RemoteConfigAppAttributes {
    std::string appVersion;
};

// Stand-in of the remote configuration service, journaled under "remoteConfig". The server is a
// local document in the data folder (`remoteDocument` of the SDK settings); the last document
// fetched is kept beside it as the cache for later runs.
class RemoteConfig {
public:
    // The `remoteConnected` setting when set, otherwise whether the document exists.
    static bool IsConnected();
    static void SetEnvironmentId(std::string_view id);
    static const std::string& EnvironmentId();

    // Completes at the async pump of a later frame. By the `remoteOrigin` setting: Fetched reads
    // the document (connected) and keeps it as the cache; Cached gives the cache; Defaults an
    // empty document. A document that cannot be read or is not a JSON object is reported (file
    // and fault) and the cache, or else the empty document, is given instead. A fetch configured
    // to fail completes with its error, which raises where the operation is awaited.
    static std::shared_ptr<RemoteConfigFetchOperation> FetchAsync(const RemoteConfigUserAttributes& userAttributes,
                                                                  const RemoteConfigAppAttributes& appAttributes);
};

} // namespace engine
