#pragma once

#include <memory>
#include <string>

#include <boost/json/value.hpp>

#include "Engine/Core/AreaState.h"
#include "Engine/Flow/FlowGraphAsset.h"
#include "Engine/Reflection/Json.h"

namespace engine {

// A reference to a flow-graph asset: {"asset": "<id>"} or null.
struct FlowGraphRef {
    std::string id;
    bool IsSet() const { return !id.empty(); }
    friend bool operator==(const FlowGraphRef& a, const FlowGraphRef& b) { return a.id == b.id; }
};

template <>
struct JsonTraits<FlowGraphRef> {
    static void Read(const boost::json::value& json, FlowGraphRef& target, ReadContext& context);
    static boost::json::value Write(const FlowGraphRef& value);
};

// Flow-graph assets by id, loaded from the content index on first use and kept for the run.
// A graph that failed to load is reported once and gives null from then on.
class FlowGraphAssets {
public:
    static std::shared_ptr<const FlowGraphAsset> Load(const std::string& id);
    // The loaded graphs, owned by the engine context.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
