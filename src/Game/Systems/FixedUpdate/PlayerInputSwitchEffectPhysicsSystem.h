#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/Player.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// Makes turning quick: when a newly pressed direction opposes the motion, the speed is clamped
// once, to landedTurnVelocity on the ground and horizontally to unlandedTurnVelocity in the air.
// Releasing the stick does not forget the last direction, so pressing it again is no change.
class PlayerInputSwitchEffectPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_input);
        injector.Slot(_settings);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef>, ecs::Exc<ConveyorMode, PushCooldown>> _filter;
    IInputService* _input = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
    int _prevMoveDirection = 0;
};

} // namespace Game
