#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/SkeletonAnimationRef.h"

namespace Game {

// Mirrors a skeleton by its x scale to its facing (the art faces left). No list runs it: enemies
// turn their graphics by rotation instead.
class PatrolVisualsDirectionSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_filter); }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<SkeletonAnimationRef, FacingDirection>> _filter;
};

} // namespace Game
