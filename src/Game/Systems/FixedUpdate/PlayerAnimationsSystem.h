#pragma once

#include <set>
#include <utility>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Player.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Enums/PlayerAnimationState.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Settings/GameSettings.h"

namespace Game {

// Picks the player's animation from the markers other systems left this step and the body's
// motion, and speeds the walk up with the body's speed.
class PlayerAnimationsSystem final : public ecs::IRunSystem {
public:
    using Animations = AnimationsRef<PlayerAnimationState>;

    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_inputService);
        injector.Slot(_gameSettings);
    }
    void Run() override;

    // Records the state change and plays a random entry of the state on track 0. A state
    // without entries leaves the track as it is (a content fault, logged once per skeleton and
    // state).
    static void SetAnimation(Animations& animations, PlayerAnimationState state);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, SkeletonAnimationRef, Animations>> _filter;
    IInputService* _inputService = nullptr;
    GameSettings* _gameSettings = nullptr;
};

} // namespace Game
