#pragma once

#include <optional>
#include <string>

#include "Arvix/Analytics/IArAnalyticsService.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/Tags/ArTag.h"
#include "Arvix/UI/IArUIService.h"
#include "Ecs/Filter.h"
#include "Ecs/IDestroySystem.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Core/Event.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/Health.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Models/WorldModel.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Systems/LoadingCurtain.h"

namespace Game {

// Carries out the player's destruction request. From the first step of a death the body is out of
// the simulation; when the player still had control the control is taken away and the camera is
// pinned to a "Target" object at the place of death (a death during a cut-scene or the finish
// keeps the camera on the player). The fall sound of an abyss is queued once. When the delay has
// run out (and the death animation has ended where the player waits for it) the death is reported
// and the level is restarted: through a loading pop-up with the interface, whose appearance then
// restarts the sub-level (hearts left) or leaves the level with full hearts (none left); directly
// without it. A player that dies at the finish starts no restart: the finish is already changing
// the level.
//
// The handler of the shown pop-up is subscribed once and acts only on the pop-up this system
// asked for, once per request.
class PlayerDestroySystem final : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    static constexpr int RefilledHearts = 3;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_levelsService);
        injector.Slot(_scenesService);
        injector.Slot(_analyticsController);
        injector.Slot(_inputService);
        injector.Slot(_inventoryService);
        injector.Slot(_uiService);
        injector.Slot(_worldModel);
    }
    void Init() override;
    void Run() override;
    void Destroy() override;

    // The reaction to the pop-up this system showed.
    void OnScreenShown(const Arvix::Types::ArScreen& screen) { _curtain.OnScreenShown(screen); }

    // The analytics reason of a death caused by `tag`.
    static std::string Reason(const Arvix::Tags::ArTag& tag);

private:
    void StartDeath(ecs::Entity entity);
    void CompleteDeath(ecs::Entity entity);
    void SendDeath(ecs::Entity entity);
    void RequestRestart();
    void RestartOnShown();
    std::int32_t Hearts() const;

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Destroyable, Arvix::ECS::GameObjectRef, Game::Destroy, Health, Rigidbody2DRef>>
        _filter;
    ILevelsService* _levelsService = nullptr;
    Arvix::Scenes::IArScenesService* _scenesService = nullptr;
    Arvix::Analytics::IArAnalyticsService* _analyticsController = nullptr;
    IInputService* _inputService = nullptr;
    InventoryService* _inventoryService = nullptr;
    Arvix::UI::IArUIService* _uiService = nullptr;
    WorldModel* _worldModel = nullptr;

    LoadingCurtain _curtain;
    bool _reportedNoCamera = false;
};

} // namespace Game
