#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/ISystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/Player.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Gravity/GravityService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace Game {

// One braking kick in the step of landing without input: the wide bottom contact is new this
// step, the ground ray hits and no jump is under way. The just-landed curve, read by how steeply
// the skid runs along gravity, gives the share of the skid that is cancelled.
class PlayerJustLandedStopEffectPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_input);
        injector.Slot(_settings);
        injector.Slot(_gravity);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, Rigidbody2DRef, MostStableCollision, BottomWideCollision, RaycastBottomCollision>,
                ecs::Exc<BottomWideSavedCollision, JumpCooldown>>
        _filter;
    IInputService* _input = nullptr;
    PlayerPhysicsSettings* _settings = nullptr;
    GravityService* _gravity = nullptr;
};

} // namespace Game
