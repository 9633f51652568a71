#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/DisableUnlandedMovement.h"
#include "Game/Components/ExplosionCooldown.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerMoveInputStart.h"
#include "Game/Components/PlayerMoveInputSwitch.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// Air steering: a sideways force (world right, whatever the gravity) that fades out as the
// horizontal speed reaches accelerationMaxVelocity in the steered direction and is full against
// the motion; weaker right after a reversal. Acts off the ground and in a groove (a wide bottom
// contact with contacts on both lower sides).
class PlayerUnlandedMovePhysicsSystem final : public ecs::IRunSystem {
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
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef, PlayerMoveInputSwitch, PlayerMoveInputStart>,
                ecs::Exc<DisableUnlandedMovement, ExplosionCooldown>>
        _filter;
    IInputService* _input = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
};

} // namespace Game
