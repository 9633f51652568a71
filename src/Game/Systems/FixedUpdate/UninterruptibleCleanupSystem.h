#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Components/UninterruptibleSkeletonAnimation.h"

namespace Game {

// Lets other animations in again once the one that had to play to its end (track 0) is complete.
class UninterruptibleCleanupSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<SkeletonAnimationRef, UninterruptibleSkeletonAnimation>> _filter;
};

} // namespace Game
