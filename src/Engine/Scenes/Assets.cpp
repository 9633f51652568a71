/*
 * Creates data assets from their JSON files and keeps them in a map by id, so repeated loads
 * return the same object. A class must be registered before an asset naming it is loaded, because
 * LoadAny uses the file's "class" text to find the functions that create and fill the object.
 * Registrations sit in one process-wide table, while the loaded objects sit in the current
 * LoadedState.
 */
#include "Engine/Scenes/Assets.h"

#include <map>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Scenes/AssetIndex.h"

namespace engine {
namespace {

// The classes are registered once for the process; what was loaded belongs to one engine.
struct ClassState {
    // std::less<> lets LoadAny search with a string_view without building a std::string.
    std::map<std::string, Assets::ClassEntry, std::less<>> classes;
    std::unordered_map<std::type_index, std::string> classNames;
};

struct LoadedState : CurrentState<LoadedState> {
    static constexpr const char* AreaName = "the data assets";
    // Owns the assets. Each is a separate heap object, so pointers handed out stay valid as the
    // map grows.
    std::map<std::string, std::unique_ptr<DataAsset>> loaded;
};

ClassState& Classes() {
    // Constructed on first use, so classes can be registered even from static initialisers,
    // whatever order those run in.
    static ClassState state;
    return state;
}

std::map<std::string, std::unique_ptr<DataAsset>>& Loaded() { return LoadedState::Get().loaded; }

} // namespace

void Assets::AddClass(ClassEntry entry) {
    auto& state = Classes();
    // Neither emplace replaces an existing key. A type registered as "A" and then as "B" can be
    // created under both names, but ClassNameOf keeps answering "A".
    state.classNames.emplace(entry.type, entry.name);
    // Copied out because the entry itself is moved in the next statement.
    std::string name = entry.name;
    state.classes.emplace(std::move(name), std::move(entry));
}

std::string_view Assets::ClassNameOf(const DataAsset& asset) {
    auto& names = Classes().classNames;
    // DataAsset is polymorphic, so typeid yields the object's concrete class, not DataAsset.
    auto it = names.find(std::type_index(typeid(asset)));
    return it == names.end() ? std::string_view() : std::string_view(it->second);
}

void Assets::ReportMismatch(const DataAsset& asset, const char* asked) {
    Log::Error("Asset {} is a {}, not the {} asked for", asset.assetId(), ClassNameOf(asset), asked);
}

DataAsset* Assets::LoadAny(const std::string& id) {
    auto& loaded = Loaded();
    auto& classes = Classes().classes;
    DataAsset* asset = nullptr;
    if (auto it = loaded.find(id); it != loaded.end()) {
        asset = it->second.get();
    } else {
        std::string source;
        auto json = AssetIndex::ReadAsset(id, "asset", "Asset", "a data asset", source);
        // ReadAsset has already logged the reason. Failures are not remembered, so the next
        // request for this id reads the file again.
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
        auto cls = classes.find(std::string_view(className->get_string()));
        if (cls == classes.end()) {
            Log::Error("{}: class \"{}\" is not a registered asset class", source,
                       std::string_view(className->get_string()));
            return nullptr;
        }
        std::unique_ptr<DataAsset> created = cls->second.create();
        created->_assetId = id;
        if (const auto* name = object.if_contains("name"); name && name->is_string())
            created->_assetName = std::string(name->get_string());
        // Without "data" the asset keeps the values its create function gave it.
        if (const auto* data = object.if_contains("data")) {
            ReadContext context(source);
            context.warnUnknown = true;
            JsonFieldScope scope(context, "data");
            cls->second.bind(*created, *data, context);
        }
        // Taken before the move: ownership passes to the map, but the object stays at this
        // address.
        asset = created.get();
        loaded.emplace(id, std::move(created));
    }
    return asset;
}

std::unique_ptr<AreaState> Assets::NewState() { return std::make_unique<LoadedState>(); }

} // namespace engine
