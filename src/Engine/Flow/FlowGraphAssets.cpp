/*
 * Turns flow-graph ids into parsed, shared graphs and converts references to them from and to
 * JSON. A load looks in the cache first, then reads the document through the asset index and hands
 * it to the parser. The cache lives in an area state, so its entries last as long as that state.
 */
#include "Engine/Flow/FlowGraphAssets.h"

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Scenes/AssetIndex.h"

namespace engine {
namespace {

struct CacheState : CurrentState<CacheState> {
    static constexpr const char* AreaName = "the flow-graph assets";
    std::map<std::string, std::shared_ptr<const FlowGraphAsset>> cache;
};

std::map<std::string, std::shared_ptr<const FlowGraphAsset>>& Cache() { return CacheState::Get().cache; }

std::shared_ptr<const FlowGraphAsset> LoadFromIndex(const std::string& id) {
    std::string source;
    auto json = AssetIndex::ReadAsset(id, "flowgraph", "Flow graph", "a flow graph", source);
    if (!json) return nullptr;
    return FlowGraphAsset::Parse(*json, source);
}

} // namespace

std::shared_ptr<const FlowGraphAsset> FlowGraphAssets::Load(const std::string& id) {
    auto& cache = Cache();
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    auto asset = LoadFromIndex(id);
    // A null result is stored too, so a later request for an id that failed finds the entry and
    // doesn't read or parse again.
    cache.emplace(id, asset);
    return asset;
}

std::unique_ptr<AreaState> FlowGraphAssets::NewState() { return std::make_unique<CacheState>(); }

void JsonTraits<FlowGraphRef>::Read(const boost::json::value& json, FlowGraphRef& target, ReadContext& context) {
    if (json.is_null()) {
        target.id.clear();
        return;
    }
    const auto* object = json.if_object();
    const auto* id = object ? object->if_contains("asset") : nullptr;
    // On a bad shape the old id stays in the target, since the assignment is reached only past
    // this check.
    if (!id || !id->is_string() || !AssetIndex::IsValidId(id->get_string())) {
        context.Fail("a flow graph reference must be {\"asset\": \"<flow graph id>\"} or null");
        return;
    }
    target.id = std::string(id->get_string());
}

boost::json::value JsonTraits<FlowGraphRef>::Write(const FlowGraphRef& value) {
    if (value.id.empty()) return nullptr;
    return boost::json::object{{"asset", value.id}};
}

} // namespace engine
