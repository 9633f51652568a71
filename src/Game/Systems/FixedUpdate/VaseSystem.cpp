/*
 * Turns contacts and damage requests into lost health, and the health left into a look number kept
 * in the vase's State. Show acts only when that number changes, switching between the sprite and
 * the shards, and hands look 3 to Burst. Look 2 shows the shards with physics and colliders off,
 * and Burst turns both on again, so the two must stay in step.
 */
#include "Game/Systems/FixedUpdate/VaseSystem.h"
#include "Game/Utils/SoundQueue.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Arvix/Core/ArContextRoot.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/Contact.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/FadeTo.h"
#include "Game/Utils/Extensions/TagRefs.h"
#include "Game/Utils/Extensions/Physics.h"

namespace Game {
namespace {

constexpr float DegToRad = 0.017453292f;

// The hit points a blow of that strength takes: rounded halves to even, after the strength is
// brought into a range an int holds (a NaN or negative blow takes nothing).
int BlowDamage(float force) {
    // Written as a negated comparison so that NaN, which fails every comparison, ends here too.
    if (!(force > 0.0f)) return 0;
    // The bound also catches infinity, and half of the int range leaves room for the float's own
    // rounding. A strength of 2.5 then takes 2 points, and 3.5 takes 4.
    const float bounded = std::fmin(force, static_cast<float>(std::numeric_limits<int>::max() / 2));
    return static_cast<int>(engine::Mathf::Round(bounded));
}

int Subtract(int amount, int damage) {
    // Computed in 64 bits because the int difference could overflow. Only the lower end is
    // clamped, as BlowDamage never returns a negative value.
    const std::int64_t left = static_cast<std::int64_t>(amount) - damage;
    return left < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(left);
}

engine::GameObject* SpriteObject(const SpriteRendererRef& ref) {
    engine::SpriteRenderer* sprite = ref.SpriteRenderer.get();
    return sprite ? sprite->gameObject() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

} // namespace

int VaseSystem::LookFor(int amount, int maxHealth, const std::vector<float>& healthPercent, int current) {
    // Without full hit points to measure against, any blow that reaches here breaks it.
    const float ratio = maxHealth > 0 ? static_cast<float>(amount) / static_cast<float>(maxHealth) : 0.0f;
    if (ratio <= 0.0f) return 3;
    // The first match wins, so thresholds have to run from high to low for the later ones to be
    // reached. With 0.7, 0.3, 0 and 10 full points, 8 left gives look 0, 5 gives look 1 and 2
    // gives look 2. A ratio equal to a threshold does not exceed it: 7 left gives look 1.
    for (std::size_t i = 0; i < healthPercent.size(); ++i)
        if (ratio > healthPercent[i]) return static_cast<int>(i);
    return current;
}

void VaseSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const Contact* contact = _world->Get<Contact>(entity);
        const bool damaged = _world->Has<DamageEvent>(entity);
        // A vase neither struck nor damaged this step keeps its look, even if its health was
        // changed elsewhere.
        if (!contact && !damaged) continue;
        Vase& vase = _filter.Get<Vase>(entity);
        Health& health = _filter.Get<Health>(entity);
        const int old = vase.State;
        if (contact) {
            health.Amount = Subtract(health.Amount, BlowDamage(contact->ForceMagnitude));
            SoundQueue::OneShotOnce(*_world, entity, vase.ImpactSoundEvent);
        }
        // Comes after the blow so that it overrides whatever the blow left; zero health gives look
        // 3 whatever the thresholds are.
        if (damaged) health.Amount = 0;
        vase.State = LookFor(health.Amount, vase.MaxHealth, vase.HealthPercent, vase.State);
        // A burst vase that is struck again stays at 3 and so does not burst twice. More than four
        // thresholds can yield an index above 3, which is stored but has no look to show.
        if (vase.State == old || vase.State > 3) continue;
        Show(entity, vase, vase.State);
    }
}

void VaseSystem::Show(ecs::Entity entity, Vase& vase, int state) {
    engine::GameObject* sprite = SpriteObject(_filter.Get<SpriteRendererRef>(entity));
    switch (state) {
        case 0:
        case 1:
            if (sprite) sprite->SetActive(true);
            SetActive(vase.FragmentVaseObject, false);
            if (state == 1) {
                if (engine::SpriteRenderer* renderer = _filter.Get<SpriteRendererRef>(entity).SpriteRenderer.get())
                    renderer->sprite = vase.CrackVaseSprite;
                SoundQueue::OneShotOnce(*_world, entity, vase.CrackSoundEvent);
            }
            break;
        case 2:
            if (sprite) sprite->SetActive(false);
            SetActive(vase.FragmentVaseObject, true);
            // The shards must hold the vase's shape for now, so they neither move nor collide
            // until Burst releases them.
            for (const engine::Ref<Arvix::ECS::ArEntity>& shard : vase.FragmentsObjects) {
                const Arvix::ECS::ArEntity* view = shard.get();
                if (!view || !_world->IsAlive(view->Entity())) continue;
                if (const auto* body = _world->Get<Rigidbody2DRef>(view->Entity()); body && body->Rigidbody2D)
                    body->Rigidbody2D->SetSimulated(false);
                if (const auto* collider = _world->Get<Collider2DRef>(view->Entity()); collider && collider->Collider2D)
                    collider->Collider2D->SetEnabled(false);
            }
            SoundQueue::OneShotOnce(*_world, entity, vase.CrackSoundEvent);
            break;
        // Run lets nothing above 3 through, so this is look 3.
        default:
            Burst(entity, vase);
            break;
    }
}

void VaseSystem::Burst(ecs::Entity entity, Vase& vase) {
    const engine::Rigidbody2D* vaseBody = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
    const engine::Vector2 velocity = vaseBody ? vaseBody->velocity() : engine::Vector2();
    const engine::Vector2 centre = vaseBody ? vaseBody->worldCenterOfMass() : engine::Vector2();
    // Needed here as well, because a strong blow or a damage request can go from look 0 or 1
    // straight to 3 without passing look 2.
    SetActive(vase.FragmentVaseObject, true);
    if (engine::GameObject* vfx = vase.CoinVFX.get()) {
        // Detached so that the effect no longer hangs on the vase, which is marked for destruction
        // below.
        vfx->transform()->SetParent(nullptr, true);
        vfx->SetActive(true);
    }
    Arvix::Core::IArContainer* container = Arvix::Core::ArContextRoot::Container();
    for (const engine::Ref<Arvix::ECS::ArEntity>& shard : vase.FragmentsObjects) {
        Arvix::ECS::ArEntity* view = shard.get();
        if (!view) continue;
        if (container) container->Inject(view->gameObject(), true);
        const ecs::Entity piece = view->Entity();
        if (!_world->IsAlive(piece)) continue;
        const auto* bodyRef = _world->Get<Rigidbody2DRef>(piece);
        if (engine::Rigidbody2D* body = bodyRef ? bodyRef->Rigidbody2D.get() : nullptr) {
            // Simulation may have been switched off by look 2, so it comes back before the body is
            // driven. The velocity is assigned, not added, and therefore has to precede the
            // explosion, which would otherwise be overwritten.
            body->SetSimulated(true);
            body->SetVelocity(velocity);
            Extensions::AddExplosionForce(body, BurstForce, centre, BurstRadius, true);
            // An angular impulse divided by the inertia is the change in spin, so multiplying by
            // the inertia gives light and heavy shards the same range: 5 to 10 degrees per second,
            // about 0.087 to 0.175 in radians.
            body->AddTorque(engine::Random::Range(5.0f, 10.0f) * DegToRad * body->inertia(),
                            engine::ForceMode2D::Impulse);
        }
        if (const auto* collider = _world->Get<Collider2DRef>(piece); collider && collider->Collider2D)
            collider->Collider2D->SetEnabled(true);
        // Each shard gets its own timed destruction, independent of the vase's.
        _world->Replace<Destroy>(piece, Destroy{vase.FragmentsDestroyTime, Extensions::NoTag()});
        // The fade is given the sprite's present alpha, or 1 when the shard has no sprite.
        float alpha = 1.0f;
        if (const auto* sprite = _world->Get<SpriteRendererRef>(piece); sprite && sprite->SpriteRenderer)
            alpha = sprite->SpriteRenderer->color.a;
        _world->Replace<FadeTo>(piece, FadeTo{vase.FadeAnimationCurve, vase.FadeValue, vase.FadeTime, vase.FadeDelay,
                                              Arvix::Mathfx::TweenLoopType{}, alpha, 0.0f});
    }
    ecs::Entity generator;
    if (vase.CoinGenerator && Arvix::ECS::ArEntityMappingService::GetEntity(vase.CoinGenerator.get(), generator) &&
        _world->IsAlive(generator))
        _world->AddIfAbsent<CanActivate>(generator);
    // The shards must leave the vase before it is destroyed, or they would go with it instead of
    // flying and fading.
    if (engine::GameObject* fragments = vase.FragmentVaseObject.get()) fragments->transform()->SetParent(nullptr, true);
    if (engine::GameObject* sprite = SpriteObject(_filter.Get<SpriteRendererRef>(entity))) sprite->SetActive(false);
    SoundQueue::OneShotOnce(*_world, entity, vase.CrashSoundEvent);
    // Unlike the shards' request, one already on the vase is kept and not replaced.
    if (_world->AddIfAbsent<Destroy>(entity)) _world->Get<Destroy>(entity)->DamageTag = Extensions::NoTag();
}

} // namespace Game
