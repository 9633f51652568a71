#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Physics2DMaterialDefaults.h"
#include "Game/Components/Physics2DReset.h"
#include "Game/Components/Rigidbody2DDefaults.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

// Carries out a request to put a body back to its authored position, rotation, drags and
// material. A request that holds None is parked: neither applied nor removed.
class Physics2DResetSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_filter);
        _world = &injector.GetWorld();
    }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<Physics2DReset, Rigidbody2DRef, Rigidbody2DDefaults, Physics2DMaterialDefaults>> _filter;
    ecs::World* _world = nullptr;
};

} // namespace Game
