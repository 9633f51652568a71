#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/VisibilityBounds.h"

namespace Game {

// Keeps each visibility box centred on its object's world position plus its offset.
class VisibilityBoundsUpdateSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_filter); }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<Arvix::ECS::TransformRef, VisibilityBounds>> _filter;
};

} // namespace Game
