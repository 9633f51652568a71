#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IDestroySystem.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/SlowMotionCooldown.h"
#include "Game/Interfaces/ITimeService.h"

namespace Game {

// Runs slow motions: eases the time scale and the physics step from normal into the slow phase,
// holds them, and eases them back out, on real (unscaled) time that stands still during a pause.
// The physics step read at init is the base every change refers to. The step goes back to that
// base when a slow motion ends, when its entity vanishes before the end (a world cleared on a
// reload), and when the list is torn down, so that a slowed step never outlives its slow motion
// nor becomes the base of a later list. In frames without a slow motion the scale is forced to 1.
class SlowMotionCooldownSystem final : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_timeService);
    }
    void Init() override;
    void Run() override;
    void Destroy() override;

private:
    void SetScale(float scale);
    void RestoreStep() const;

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<SlowMotionCooldown>> _filter;
    ITimeService* _timeService = nullptr;
    float _fixedTimeStep = 0.0f;
};

} // namespace Game
