#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerMoveInputStart.h"
#include "Game/Components/PlayerMoveInputSwitch.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// The ground drive: a force along the ground's tangent, once the input has been held for
// moveInputStartDuration. Driving with the motion it is shaped by the speed curve and, unless the
// body presses against something on the moving side or has just reversed, by the not-pushing
// curve, which gives more on slopes.
class PlayerLandedMovePhysicsSystem final : public ecs::IRunSystem {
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
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef, BottomCollision, MostStableCollision, PlayerMoveInputSwitch,
                         PlayerMoveInputStart>,
                ecs::Exc<ConveyorMode>>
        _filter;
    IInputService* _input = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
};

} // namespace Game
