#pragma once

#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Sdk/RemoteConfigDocument.h"

namespace engine {

// A remote configuration fetch; the document is set just before it completes.
class RemoteConfigFetchOperation : public AsyncOperation {
public:
    const RemoteConfigDocument& document() const { return _document; }
    void SetDocument(RemoteConfigDocument document) { _document = std::move(document); }

private:
    RemoteConfigDocument _document;
};

} // namespace engine
