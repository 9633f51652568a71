#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Coin.h"
#include "Game/Enums/CoinAnimationState.h"

namespace Game {

// Every CheckTimerAnimation seconds of frame time a coin chooses its idle again: the effect idle
// with probability ChanceEffect, else the plain one; a state already playing is not restarted.
class CoinAnimationsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_filter); }
    void Run() override;

    // Switches to `state` with one of its animations, picked uniformly, on track 0; nothing when
    // the state is already current.
    static void SetAnimation(AnimationsRef<CoinAnimationState>& animationsRef, CoinAnimationState state);

private:
    ecs::Filter<ecs::Inc<Coin, AnimationsRef<CoinAnimationState>>> _filter;
};

} // namespace Game
