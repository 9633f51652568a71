#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/OrderedSet.h"
#include "Ecs/World.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/TriggerEnter2DEvent.h"

namespace Game {

// Damage zones hurt what touches (collision) or enters (trigger) them and has Health; with
// DestroyObject the touched entity is destroyed at once too.
class DamageZonePhysicsSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_collisionFilter);
        injector.Slot(_triggerFilter);
    }
    void Run() override;

private:
    void Hurt(ecs::Entity zone, const CanMakeDamage& damage, bool affected, const ecs::OrderedSet<ecs::Entity>& others);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<CanMakeDamage, CollisionEnter2DEvent>> _collisionFilter;
    ecs::Filter<ecs::Inc<CanMakeDamage, TriggerEnter2DEvent>> _triggerFilter;
};

} // namespace Game
