#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <boost/json/value.hpp>

#include "Engine/Core/AreaState.h"
#include "Engine/Reflection/Json.h"

namespace engine {

class GameObject;

// Base of settings assets and databases: JSON records bound by class.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    const std::string& assetId() const { return _assetId; }
    const std::string& assetName() const { return _assetName; }

private:
    friend class Assets;
    std::string _assetId;
    std::string _assetName;
};

// Loads data assets by id: one shared instance per id, loaded on first use and kept for the run.
// In-memory changes are never written back. A file naming another class than the one asked for
// gives null and a log line.
class Assets {
public:
    struct ClassEntry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<DataAsset>()> create;
        std::function<void(DataAsset&, const boost::json::value&, ReadContext&)> bind;
    };

    template <class T>
    static void RegisterClass(std::string name) {
        AddClass(ClassEntry{std::move(name), typeid(T), [] { return std::make_unique<T>(); },
                            [](DataAsset& asset, const boost::json::value& json, ReadContext& context) {
                                if constexpr (JsonBindable<T>) engine::Read(json, static_cast<T&>(asset), context);
                            }});
    }

    template <class T>
    static T* Load(const std::string& id) {
        DataAsset* asset = LoadAny(id);
        T* typed = dynamic_cast<T*>(asset);
        if (asset && !typed) ReportMismatch(*asset, typeid(T).name());
        return typed;
    }
    // The asset with its concrete class, whatever it is; null (and a log line) when it cannot load.
    static DataAsset* LoadAny(const std::string& id);
    static std::string_view ClassNameOf(const DataAsset& asset);
    // Owned by the engine context.
    static std::unique_ptr<AreaState> NewState();

private:
    static void AddClass(ClassEntry entry);
    static void ReportMismatch(const DataAsset& asset, const char* asked);
};

// A reference to a data asset by id; resolves to the loaded asset or null.
template <class T>
struct AssetRef {
    std::string id;
    T* get() const { return id.empty() ? nullptr : Assets::Load<T>(id); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.id == b.id; }
};

// A reference to a scene asset, as the databases hold them.
struct SceneRef {
    std::string id;
    bool IsSet() const { return !id.empty(); }
    friend bool operator==(const SceneRef& a, const SceneRef& b) { return a.id == b.id; }
};

} // namespace engine
