#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Arvix/UI/IArUIService.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Player.h"
#include "Game/Components/ProCamera2DRef.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SpawnPoint.h"
#include "Game/Models/WorldModel.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// Creates the player at the sub-level's spawn point once the world allows it and no player
// exists: at Position in the first sub-level, at StartPosition in later ones, where an intro tree
// of the spawn point may take the body over (kinematic, input off) until it hands control back.
// The player gets the saved hearts as hit points, faces right and becomes the camera's target; the
// sub-level loading pop-up is closed. A level without a camera rig spawns the player without the
// camera steps (logged once); a spawn point without a player template spawns nothing (logged).
class PlayerSpawnSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_playersFilter);
        injector.Slot(_spawnPointsFilter);
        injector.Slot(_cameraFilter);
        injector.Slot(_inputService);
        injector.Slot(_inventoryService);
        injector.Slot(_worldModel);
        injector.Slot(_uiService);
        injector.Slot(_levelsService);
    }
    void Run() override;

private:
    // False when the run ends here (the pop-up is closing or was just closed).
    bool SpawnAt(ecs::Entity spawnPoint);
    void FollowWithCamera(engine::Transform& player);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef>> _playersFilter;
    ecs::Filter<ecs::Inc<SpawnPoint, Arvix::ECS::TransformRef>> _spawnPointsFilter;
    ecs::Filter<ecs::Inc<ProCamera2DRef>> _cameraFilter;
    IInputService* _inputService = nullptr;
    InventoryService* _inventoryService = nullptr;
    WorldModel* _worldModel = nullptr;
    Arvix::UI::IArUIService* _uiService = nullptr;
    ILevelsService* _levelsService = nullptr;
    bool _reportedNoCamera = false;
};

} // namespace Game
