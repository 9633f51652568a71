#include "Engine/Scenes/Assets.h"

#include <map>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Scenes/AssetIndex.h"

namespace engine {
namespace {

struct AssetState {
    std::map<std::string, Assets::ClassEntry, std::less<>> classes;
    std::unordered_map<std::type_index, std::string> classNames;
    std::map<std::string, std::unique_ptr<DataAsset>> loaded;
};

AssetState& State() {
    static AssetState state;
    return state;
}

} // namespace

void Assets::AddClass(ClassEntry entry) {
    auto& state = State();
    state.classNames.emplace(entry.type, entry.name);
    std::string name = entry.name;
    state.classes.emplace(std::move(name), std::move(entry));
}

std::string_view Assets::ClassNameOf(const DataAsset& asset) {
    auto& names = State().classNames;
    auto it = names.find(std::type_index(typeid(asset)));
    return it == names.end() ? std::string_view() : std::string_view(it->second);
}

void Assets::ReportMismatch(const DataAsset& asset, const char* asked) {
    Log::Error("Asset {} is a {}, not the {} asked for", asset.assetId(), ClassNameOf(asset), asked);
}

DataAsset* Assets::LoadAny(const std::string& id) {
    auto& state = State();
    DataAsset* asset = nullptr;
    if (auto it = state.loaded.find(id); it != state.loaded.end()) {
        asset = it->second.get();
    } else {
        std::string source;
        auto json = AssetIndex::ReadAsset(id, "asset", "Asset", "a data asset", source);
        if (!json) return nullptr;
        if (!json->is_object()) {
            Log::Error("{}: a data asset must be a JSON object", source);
            return nullptr;
        }
        const auto& object = json->get_object();
        const auto* className = object.if_contains("class");
        if (!className || !className->is_string()) {
            Log::Error("{}: \"class\" must name the asset's class", source);
            return nullptr;
        }
        auto cls = state.classes.find(std::string_view(className->get_string()));
        if (cls == state.classes.end()) {
            Log::Error("{}: class \"{}\" is not a registered asset class", source, std::string_view(className->get_string()));
            return nullptr;
        }
        std::unique_ptr<DataAsset> created = cls->second.create();
        created->_assetId = id;
        if (const auto* name = object.if_contains("name"); name && name->is_string())
            created->_assetName = std::string(name->get_string());
        if (const auto* data = object.if_contains("data")) {
            ReadContext context(source);
            context.warnUnknown = true;
            JsonFieldScope scope(context, "data");
            cls->second.bind(*created, *data, context);
        }
        asset = created.get();
        state.loaded.emplace(id, std::move(created));
    }
    return asset;
}

void Assets::ResetForTests() { State().loaded.clear(); }

} // namespace engine
