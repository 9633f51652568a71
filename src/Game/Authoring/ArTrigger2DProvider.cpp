#include "Game/Authoring/ArTrigger2DProvider.h"

#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/Collider2D.h"
#include "Game/Authoring/ContactEventUpkeep.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/TriggerStay2DEvent.h"

namespace Game {

namespace {

// The world and the other collider's entity, or false when the callback writes nothing. A
// collider destroyed before its exit report has no object left to name.
bool Resolve(const ecs::Entity& self, const engine::Collider2D* collider, ecs::World*& world, ecs::Entity& other) {
    world = detail::ProviderWorld(self);
    if (world == nullptr || collider == nullptr) return false;
    return Arvix::ECS::ArEntityMappingService::GetEntity(collider->gameObject(), other);
}

} // namespace

void ArTrigger2DProvider::OnCreate() {
    if (_copy) {
        engine::Destroy(this);
        return;
    }
    Arvix::Core::ArView::OnCreate();
}

void ArTrigger2DProvider::OnTriggerEnter2D(engine::Collider2D& collider) {
    ecs::World* world = nullptr;
    ecs::Entity other;
    if (!Resolve(_entity, &collider, world, other)) return;
    detail::Prune<TriggerExit2DEvent>(*world, _entity, other);
    detail::Fill<TriggerEnter2DEvent>(*world, _entity, other);
}

void ArTrigger2DProvider::OnTriggerStay2D(engine::Collider2D& collider) {
    ecs::World* world = nullptr;
    ecs::Entity other;
    if (!Resolve(_entity, &collider, world, other)) return;
    detail::Prune<TriggerEnter2DEvent>(*world, _entity, other);
    detail::Fill<TriggerStay2DEvent>(*world, _entity, other);
}

void ArTrigger2DProvider::OnTriggerExit2D(engine::Collider2D* collider) {
    ecs::World* world = nullptr;
    ecs::Entity other;
    if (!Resolve(_entity, collider, world, other)) {
        // A partner gone before its exit: whatever handle of it died leaves the records.
        if (world != nullptr) {
            detail::PruneDead<TriggerStay2DEvent>(*world, _entity);
            detail::PruneDead<TriggerEnter2DEvent>(*world, _entity);
        }
        return;
    }
    detail::Prune<TriggerStay2DEvent>(*world, _entity, other);
    detail::Fill<TriggerExit2DEvent>(*world, _entity, other);
}

} // namespace Game
