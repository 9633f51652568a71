#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/BoxCollider2DRef.h"
#include "Game/Components/LiquidZone.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerStay2DEvent.h"

namespace Game {

// Liquid zones: splashes on entry, marks every body inside as in liquid for the step, keeps the
// bubble effect on the player or enemy inside and damages them below the zone's damage line.
class LiquidZoneSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filterEnter);
        injector.Slot(_filter);
        injector.Slot(_filterAll);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<LiquidZone, BoxCollider2DRef, TriggerEnter2DEvent>> _filterEnter;
    ecs::Filter<ecs::Inc<LiquidZone, BoxCollider2DRef, TriggerStay2DEvent>> _filter;
    // Zones whose stay set has emptied drop out of _filter; their bubble is hidden through this one.
    ecs::Filter<ecs::Inc<LiquidZone>, ecs::Exc<TriggerStay2DEvent>> _filterAll;
};

} // namespace Game
