#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Finish.h"
#include "Game/Components/Player.h"
#include "Game/Enums/BossAnimationState.h"

namespace Game {

// The boss chases (Idle), eats what it swallowed to the end of the animation, and turns angry for
// good once the finish is activated.
class BossAnimationSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_players);
        injector.Slot(_finishes);
    }
    void Run() override;

    static void SetAnimation(AnimationsRef<BossAnimationState>& animations, BossAnimationState state);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<AnimationsRef<BossAnimationState>>> _filter;
    ecs::Filter<ecs::Inc<Player, Arvix::ECS::TransformRef>> _players;
    ecs::Filter<ecs::Inc<Finish>> _finishes;
};

} // namespace Game
