#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Contact.h"
#include "Game/Components/DestructibleObject.h"
#include "Game/Components/Health.h"

namespace Game {

// Every contact on a destructible object costs one hit point; the blow's strength and point are
// kept for the fragments' scatter.
class DestructibleObjectDamageSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<DestructibleObject, Health, Contact>> _filter;
};

} // namespace Game
