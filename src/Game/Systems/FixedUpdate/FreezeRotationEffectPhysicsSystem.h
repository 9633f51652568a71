#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/FreezeRotationEffect.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// A body resting on the ground does not roll away: its rotation is locked while it has a wide
// bottom contact and the stick is released or pushes into a wall its side ray sees.
class FreezeRotationEffectPhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_input);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<FreezeRotationEffect, Rigidbody2DRef>> _filter;
    IInputService* _input = nullptr;
};

} // namespace Game
