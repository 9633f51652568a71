/*
 * Tests each touching crushable body for pressure from two opposite sides, top with bottom and
 * left with right, and turns a strong enough squeeze into a DamageEvent that asks for destruction.
 * The side tags name the partners, while the impulses come from the body's own contacts. CheckPair
 * fills the shared contact buffer and count that GetImpulse then sums, so the read has to come
 * first.
 */
#include "Game/Systems/FixedUpdate/CrushSystem.h"

#include <span>

#include "Game/Components/AnyOppositeCollision.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/CanCrush.h"
#include "Game/Components/CollisionStay2DEvent.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/LeftCollision.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/TopCollision.h"
#include "Game/Utils/Extensions/TagRefs.h"

namespace Game {
namespace {

template <class Side>
ecs::Entity OtherOf(ecs::World& world, ecs::Entity entity) {
    const Side* side = world.Get<Side>(entity);
    return side ? side->OtherEntity : ecs::Entity{};
}

} // namespace

void CrushSystem::Run() {
    for (ecs::Entity entity : _filter) {
        if (!_world->IsAlive(entity) || !_world->Has<CollisionStay2DEvent>(entity)) continue;
        const engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (!body) continue;
        // Only dynamic bodies need the AnyOppositeCollision tag; other body types go straight to
        // the side tags.
        if (body->bodyType() == engine::RigidbodyType2D::Dynamic && !_world->Has<AnyOppositeCollision>(entity))
            continue;
        if (_world->Has<TopCollision>(entity) && _world->Has<BottomCollision>(entity))
            CheckPair(entity, body, OtherOf<TopCollision>(*_world, entity), OtherOf<BottomCollision>(*_world, entity));
        if (_world->Has<LeftCollision>(entity) && _world->Has<RightCollision>(entity))
            CheckPair(entity, body, OtherOf<LeftCollision>(*_world, entity), OtherOf<RightCollision>(*_world, entity));
    }
}

bool CrushSystem::CheckPair(ecs::Entity entity, const engine::Rigidbody2D* own, ecs::Entity first, ecs::Entity second) {
    if (!_world->IsAlive(first) || !_world->IsAlive(second)) return false;
    // One crusher is enough; the other partner may be plain ground, but it still needs a
    // Rigidbody2DRef below.
    if (!_world->Has<CanCrush>(first) && !_world->Has<CanCrush>(second)) return false;
    const auto* firstRef = _world->Get<Rigidbody2DRef>(first);
    const auto* secondRef = _world->Get<Rigidbody2DRef>(second);
    if (!firstRef || !secondRef) return false;
    // The buffer holds BufferSize contacts, so impulses beyond the eighth contact do not enter the
    // sum.
    _contactsCount = own->GetContacts(std::span<engine::ContactPoint2D>(_contactPoint2Ds));
    const float impulse = GetImpulse(firstRef->Rigidbody2D.get()) + GetImpulse(secondRef->Rigidbody2D.get());
    // The limit itself is survived: impulses 3 and 4 against a CrushImpulse of 7 do nothing, 3 and
    // 4.5 crush. The negated test also rejects a NaN sum.
    if (!(impulse > _filter.Get<CrushObject>(entity).CrushImpulse)) return false;
    _world->Replace<DamageEvent>(entity, DamageEvent{1, true, Extensions::NoTag()});
    return true;
}

float CrushSystem::GetImpulse(const engine::Rigidbody2D* body) const {
    if (!body) return 0.0f;
    float sum = 0.0f;
    for (int c = 0; c < _contactsCount; ++c) {
        const engine::ContactPoint2D& contact = _contactPoint2Ds[static_cast<std::size_t>(c)];
        // One partner can touch at several points, so all its contacts add up.
        if (contact.rigidbody.get() == body) sum += contact.normalImpulse;
    }
    return sum;
}

} // namespace Game
