#pragma once

#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Sdk/RemoteConfigDocument.h"

namespace Game {

// Keeps the fetched remote configuration for the rest of the run. Only the first holder counts;
// its object is moved out of the scenes that come and go.
class RemoteConfigResponse : public engine::ComponentOf<RemoteConfigResponse> {
public:
    // The one live holder, or null.
    static RemoteConfigResponse* Instance();
    static void SetInstance(RemoteConfigResponse* holder);

    // Null until a fetch completes.
    std::shared_ptr<const engine::RemoteConfigDocument> Config;

    std::string_view TypeName() const override { return "RemoteConfigResponse"; }
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(RemoteConfigResponse, (), (), (), ())
};

} // namespace Game
