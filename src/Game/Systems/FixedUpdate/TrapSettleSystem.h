#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ProCamera2DRef.h"
#include "Game/Components/Trap.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/GameSettings.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// Traps: an idle trap swallows the player touching it and becomes the player; after its time,
// or on request, it spits a new player out above itself; while settling it hops away from bumps.
class TrapSettleSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_cameraFilter);
        injector.Slot(_gameSettings);
        injector.Slot(_gravityService);
        injector.Slot(_playerPhysicsSettings);
        injector.Slot(_inputService);
    }
    void Run() override;

private:
    void Swallow(ecs::Entity trapEntity, ecs::Entity player);
    void Bump(ecs::Entity trapEntity);
    void Release(ecs::Entity trapEntity);
    // Points the camera at `target` and the rig's extra targets; nothing without a camera rig.
    void Retarget(engine::Transform* target);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Trap>> _filter;
    ecs::Filter<ecs::Inc<ProCamera2DRef>> _cameraFilter;
    GameSettings* _gameSettings = nullptr;
    GravityService* _gravityService = nullptr;
    PlayerPhysicsSettings* _playerPhysicsSettings = nullptr;
    IInputService* _inputService = nullptr;
    // A trap with no player to let out says so once, not every step it keeps the player.
    bool _reportedNoTemplate = false;
};

} // namespace Game
