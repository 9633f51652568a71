#pragma once

#include "Arvix/ECS/GameObjectRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Bag.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/Player.h"

namespace Game {

// Carries out the destruction requests of destroyable entities other than the player: counts the
// delay down, queues the fall sound of an abyss once, waits for CanDestroy where asked, remembers
// a picked-up object in the level's bag, then destroys the scene object and the entity.
class DestroySystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_bags);
    }
    void Run() override;

private:
    void RememberPickup(ecs::Entity entity);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Destroyable, Arvix::ECS::GameObjectRef, Destroy>, ecs::Exc<Player>> _filter;
    ecs::Filter<ecs::Inc<Bag>> _bags;
    bool _reportedNoBag = false;
};

} // namespace Game
