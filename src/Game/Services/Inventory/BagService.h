#pragma once

#include <memory>
#include <vector>

#include "Arvix/Core/IArService.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Arvix/Events/ArCallback.h"
#include "Arvix/Events/IArEventsService.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Ecs/Entity.h"
#include "Engine/Core/Event.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Game/Objects/BagItem.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// Keeps the level's bag: the one Bag component of the default world, on an entity of its own.
// A checkpoint secures what was taken, a death drops what was not secured, and completing the
// level pays the bag's coins into the inventory. A level load, restart or unload empties it.
// The events service and the levels service must outlive it.
class BagService final : public virtual Arvix::Core::IArService {
public:
    BagService() = default;
    ~BagService() override;
    BagService(const BagService&) = delete;
    BagService& operator=(const BagService&) = delete;

    // Injected at start-up, after the fields: creates the bag and subscribes.
    void Init();

    // Empty before Init.
    const std::vector<BagItem>& Items() const;

    void LevelLoad(std::int32_t index);
    void LevelRestart(std::int32_t index);
    void LevelUnload(std::int32_t index);
    void ReachedCheckpoint(const Arvix::Events::ArEvent& event);
    void PlayerDeath(const Arvix::Events::ArEvent& event);
    void LevelCompleted(std::int32_t index);

    static void Reflect(engine::ClassBuilder<BagService>& type);

private:
    void Clear();

    Arvix::ECS::IArWorldsService* _worldsService = nullptr;
    Arvix::Events::IArEventsService* _eventsListener = nullptr;
    Arvix::Scenes::IArScenesService* _scenesService = nullptr;
    ILevelsService* _levelsService = nullptr;
    InventoryService* _inventoryService = nullptr;

    ecs::World* _world = nullptr;
    ecs::Entity _entity;
    std::shared_ptr<std::vector<BagItem>> _bag;
    Arvix::Events::ArCallback<> _onReachedCheckpoint;
    Arvix::Events::ArCallback<> _onPlayerDeath;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace Game
