#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArContextRoot.h"
#include "Ecs/Systems.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"
#include "Engine/Sdk/RemoteConfigDocument.h"
#include "Game/Models/BuildModel.h"
#include "Game/Settings/RemoteSettings.h"
#include "Tq/Async/Routine.h"

namespace Game {

class SystemRegistry;

// The game's context root: binds the settings, databases and services, owns the two system lists
// on the default world and runs them, the physics-step list every fixed step and the frame list
// every frame (after the input is read).
//
// The services are created and owned here; the container refers to them. On destruction the
// lists are destroyed and the preference store is saved.
class ContextRoot : public engine::ComponentOf<ContextRoot, Arvix::Core::ArContextRoot> {
public:
    ContextRoot();
    // Defaulted where the services are known: a copy carries the authored fields and makes its
    // own services and lists when it is created.
    ContextRoot(const ContextRoot& other);
    ~ContextRoot() override;

    std::string_view TypeName() const override { return "ContextRoot"; }
    // Ahead of every other behaviour in each pass, so the lists and this frame's input come first
    // even for behaviours created before the root.
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }

    // Overwrites the remote settings from the configuration's entry "settings_remote", all or
    // nothing. Without a configuration, or when the entry cannot be applied, logs
    // RemoteSettings::FetchFailureMessage and keeps the values. An absent entry changes nothing.
    static void ApplyRemoteSettings(RemoteSettings& settings, const engine::RemoteConfigDocument* config);

    // Creates both lists on the default world, fills them in schedule order with the systems that
    // are registered, offers them every binding in binding order and initialises them.
    void InitECS(Arvix::Core::IArContainer& injectionContainer);

    // The lists; null before InitECS and after destruction.
    ecs::Systems* FixedUpdateSystems() const { return _fixedUpdateSystems.get(); }
    ecs::Systems* UpdateSystems() const { return _updateSystems.get(); }

    // Authored.
    engine::AssetRef<BuildModel> _buildModel;
    engine::AssetRef<RemoteSettings> _remoteSettings;
    // Settings assets and databases, each bound under its own class, in this order.
    std::vector<engine::AssetRef<engine::DataAsset>> _databases;
    // Off in showcase scenes opened on their own (the design guide), which play without the
    // interface and its flow over them.
    bool _openInterface = true;

protected:
    void PreInit() override;
    void Setup(Arvix::Core::ArContainer& container) override;
    void Init(Arvix::Core::IArContainer& container) override;

    void OnStep() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Services;

    Tq::Async::Routine InitRoutine(Arvix::Core::IArContainer& container);
    void BindDatabases(Arvix::Core::ArContainer& container);
    void DestroyLists();

    engine::NotCopied<std::unique_ptr<Services>> _services;
    engine::NotCopied<std::unique_ptr<ecs::Systems>> _updateSystems;
    engine::NotCopied<std::unique_ptr<ecs::Systems>> _fixedUpdateSystems;

    BOOST_DESCRIBE_CLASS(ContextRoot, (Arvix::Core::ArContextRoot),
                         (_buildModel, _remoteSettings, _databases, _openInterface), (), ())
};

} // namespace Game
