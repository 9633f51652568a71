#include "Game/Authoring/ArCollision2DProvider.h"

#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/Collision2D.h"
#include "Game/Authoring/ContactEventUpkeep.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/CollisionExit2DEvent.h"
#include "Game/Components/CollisionStay2DEvent.h"

namespace Game {

namespace {

// The world and the partner's entity, or false when the callback writes nothing.
bool Resolve(const ecs::Entity& self, const engine::Collision2D& collision, ecs::World*& world, ecs::Entity& other) {
    world = detail::ProviderWorld(self);
    if (world == nullptr) return false;
    return Arvix::ECS::ArEntityMappingService::GetEntity(collision.gameObject.get(), other);
}

} // namespace

void ArCollision2DProvider::OnCreate() {
    if (_copy) {
        engine::Destroy(this);
        return;
    }
    Arvix::Core::ArView::OnCreate();
}

void ArCollision2DProvider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    ecs::World* world = nullptr;
    ecs::Entity other;
    if (!Resolve(_entity, collision, world, other)) return;
    detail::Prune<CollisionExit2DEvent>(*world, _entity, other);
    if (auto* enter = world->GetOrAdd<CollisionEnter2DEvent>(_entity)) enter->Add(other, collision);
}

void ArCollision2DProvider::OnCollisionStay2D(const engine::Collision2D& collision) {
    ecs::World* world = nullptr;
    ecs::Entity other;
    if (!Resolve(_entity, collision, world, other)) return;
    // The enter record drops the partner together with the partner's own contact record.
    detail::Prune<CollisionEnter2DEvent>(*world, _entity, other);
    detail::Fill<CollisionStay2DEvent>(*world, _entity, other);
}

void ArCollision2DProvider::OnCollisionExit2D(const engine::Collision2D& collision) {
    ecs::World* world = nullptr;
    ecs::Entity other;
    if (!Resolve(_entity, collision, world, other)) {
        // A partner gone before its exit: whatever handle of it died leaves the records.
        if (world != nullptr) {
            detail::PruneDead<CollisionStay2DEvent>(*world, _entity);
            detail::PruneDead<CollisionEnter2DEvent>(*world, _entity);
        }
        return;
    }
    detail::Prune<CollisionStay2DEvent>(*world, _entity, other);
    detail::Fill<CollisionExit2DEvent>(*world, _entity, other);
}

} // namespace Game
