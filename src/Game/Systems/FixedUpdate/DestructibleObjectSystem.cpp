/*
 * Matches a destructible object's looks to its hit points: 2 or more is whole, 1 is cracked, 0 or
 * less is broken. State remembers what was shown last, so each transition runs once and not on
 * every step. Cracking shows the fragments frozen in place of the sprite; breaking detaches them,
 * turns their physics on, pushes them apart and requests the destruction of the object itself.
 */
#include "Game/Systems/FixedUpdate/DestructibleObjectSystem.h"

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Utils/Extensions/Physics.h"

namespace Game {
namespace {

// A fragment's collider and body: its entity's, or the object's own before it was converted.
struct Piece {
    engine::Collider2D* collider = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

Piece PieceOf(ecs::World& world, engine::GameObject& fragment) {
    Piece piece;
    ecs::Entity entity;
    if (Arvix::ECS::ArEntityMappingService::GetEntity(&fragment, entity) && world.IsAlive(entity)) {
        if (const auto* ref = world.Get<Collider2DRef>(entity)) piece.collider = ref->Collider2D.get();
        if (const auto* ref = world.Get<Rigidbody2DRef>(entity)) piece.body = ref->Rigidbody2D.get();
    }
    // Collider and body fall back separately, so a fragment whose entity carries only one of the
    // two refs still gets the other from its object. Either may stay null, and callers check both.
    if (!piece.collider) piece.collider = fragment.GetComponent<engine::Collider2D>();
    if (!piece.body) piece.body = fragment.GetComponent<engine::Rigidbody2D>();
    return piece;
}

engine::Renderer* RendererAt(const DestructibleObject& destructible, std::size_t k) {
    // The renderer list runs parallel to the fragments but may be shorter; a fragment past its end
    // simply has no renderer to adjust.
    return k < destructible.FragmentsRenderer.size() ? destructible.FragmentsRenderer[k].get() : nullptr;
}

engine::Vector2 OwnPosition(ecs::World& world, ecs::Entity entity) {
    const auto* ref = world.Get<Arvix::ECS::TransformRef>(entity);
    const engine::Transform* transform = ref ? ref->Transform.get() : nullptr;
    return transform ? engine::Vector2(transform->position().x, transform->position().y) : engine::Vector2();
}

void SetOwnSprite(const SpriteRendererRef& ref, bool enabled) {
    if (engine::SpriteRenderer* sprite = ref.SpriteRenderer.get()) sprite->SetEnabled(enabled);
}

} // namespace

void DestructibleObjectSystem::Run() {
    for (ecs::Entity entity : _filter) {
        DestructibleObject& destructible = _filter.Get<DestructibleObject>(entity);
        // A hit from 3 to 2 changes nothing visible, and a drop from 2 to 0 goes straight to
        // Scatter without the cracked stage.
        const int amount = _filter.Get<Health>(entity).Amount;
        if (amount == 1) {
            if (destructible.State == DestructibleState::SemiDestruction) continue;
            ShowCracked(entity, destructible);
        } else if (amount <= 0) {
            // Below 0 is as broken as 0: it must never show the object whole again.
            if (destructible.State == DestructibleState::Destruction) continue;
            Scatter(entity, destructible);
        } else {
            if (destructible.State == DestructibleState::Intact) continue;
            destructible.State = DestructibleState::Intact;
            SetOwnSprite(_filter.Get<SpriteRendererRef>(entity), true);
        }
        // Reached only after a change of state. The stored blow is spent by then, so a later break
        // without a new contact uses the default force instead of the old one.
        destructible.ForceMagnitude = 0.0f;
    }
}

void DestructibleObjectSystem::ShowCracked(ecs::Entity entity, DestructibleObject& destructible) {
    destructible.State = DestructibleState::SemiDestruction;
    // The fragments take the sprite's place, so both must not be drawn together.
    SetOwnSprite(_filter.Get<SpriteRendererRef>(entity), false);
    for (std::size_t k = 0; k < destructible.Fragments.size(); ++k) {
        engine::GameObject* fragment = destructible.Fragments[k].get();
        if (!fragment) continue;
        fragment->SetActive(true);
        if (engine::Renderer* renderer = RendererAt(destructible, k)) {
            renderer->sortingLayerName = "Default";
            renderer->sortingOrder = FragmentSortingOrder;
        }
        const Piece piece = PieceOf(*_world, *fragment);
        // While the object still stands its fragments are only a picture: with collider and
        // simulation off they neither fall nor push anything.
        if (piece.collider) piece.collider->SetEnabled(false);
        if (piece.body) piece.body->SetSimulated(false);
    }
}

// Frees the fragments and throws them outwards, away from the hit point after a blow or from the
// object's own position otherwise.
void DestructibleObjectSystem::Scatter(ecs::Entity entity, DestructibleObject& destructible) {
    destructible.State = DestructibleState::Destruction;
    const auto* ownRef = _world->Get<Rigidbody2DRef>(entity);
    const engine::Rigidbody2D* own = ownRef ? ownRef->Rigidbody2D.get() : nullptr;
    for (std::size_t k = 0; k < destructible.Fragments.size(); ++k) {
        engine::GameObject* fragment = destructible.Fragments[k].get();
        if (!fragment) continue;
        // Detaching comes first because the object is about to be destroyed and would take its
        // children along; `true` keeps the fragment where it stands in the world.
        fragment->transform()->SetParent(nullptr, true);
        fragment->SetActive(true);
        if (engine::Renderer* renderer = RendererAt(destructible, k)) renderer->sortingOrder = FragmentSortingOrder;
        const Piece piece = PieceOf(*_world, *fragment);
        // Undoes the freeze from ShowCracked, and simulation is back on before any force is
        // applied.
        if (piece.collider) piece.collider->SetEnabled(true);
        if (!piece.body) continue;
        piece.body->SetSimulated(true);
        // A magnitude of exactly 0 stands for no recorded blow.
        if (destructible.ForceMagnitude != 0.0f) {
            // Drawn anew for each fragment, so they scatter unevenly: a blow of 10 gives forces
            // between 5 and 8.
            const float force =
                engine::Random::Range(0.5f * destructible.ForceMagnitude, 0.8f * destructible.ForceMagnitude);
            Extensions::AddExplosionForce(piece.body, force, destructible.HitPoint, ScatterRadius, true);
        } else {
            // The body's position is preferred; an object without one uses its transform.
            const engine::Vector2 centre = own ? own->position() : OwnPosition(*_world, entity);
            Extensions::AddExplosionForce(piece.body, DefaultScatterForce, centre, ScatterRadius, true);
        }
    }
    // A destruction already pending keeps its own delay and cause; only a newly added request is
    // filled in here.
    if (_world->AddIfAbsent<Destroy>(entity)) {
        Destroy* destroy = _world->Get<Destroy>(entity);
        destroy->Delay = 0.0f;
        destroy->DamageTag = Arvix::Tags::ArTag("", "None");
    }
}

} // namespace Game
