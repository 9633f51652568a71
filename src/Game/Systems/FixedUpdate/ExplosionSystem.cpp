/*
 * Sets off explosives and spreads the blast to the bodies around them. An entity with an
 * ExplosionTimer burns its fuse in Burn once a Contact has lit it, and PutOut resets it in liquid;
 * one without a timer explodes on Contact. Explosion collects the bodies in range and passes them
 * to Reach, which pushes, damages or dooms them and hands other explosives a Contact, so chains go
 * through the same path. _spent keeps an entity from exploding twice while it waits to be
 * destroyed.
 */
#include "Game/Systems/FixedUpdate/ExplosionSystem.h"

#include <span>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Game/Components/Contact.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/DestructibleObject.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/ExplosionCooldown.h"
#include "Game/Components/ExplosionEffect.h"
#include "Game/Components/ExplosionReactivateCooldown.h"
#include "Game/Components/Health.h"
#include "Game/Components/HingeJoint2DRef.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/Player.h"
#include "Game/Components/SlowMotion.h"
#include "Game/Components/SlowMotionCooldown.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/SpriteRendererRef.h"
#include "Game/Components/Vase.h"
#include "Game/Utils/Extensions/Geometry.h"
#include "Game/Utils/Extensions/Physics.h"
#include "Game/Utils/Extensions/TagRefs.h"
#include "Game/Utils/Extensions/Tags.h"
#include "Game/Utils/SoundQueue.h"

namespace Game {
namespace {

// Unparents the effect, keeping its place in the world, so that it is not destroyed along with the
// explosive.
void Detach(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* vfx = object.get()) vfx->transform()->SetParent(nullptr, true);
}

void Activate(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* vfx = object.get()) vfx->SetActive(true);
}

// Index into ExplosionSprites for the fuse fraction left: the first threshold the fraction is above
// (0 when none is), the last sprite once the fuse is out.
int SpriteIndex(const CanExplosion& canExplosion, float ratio) {
    // With no sprites at all this gives -1, which Burn's range check rejects.
    if (ratio <= 0.0f) return static_cast<int>(canExplosion.ExplosionSprites.size()) - 1;
    const auto& thresholds = canExplosion.ExplosionSpritesTimePercent;
    // Thresholds must run from high to low, as the first match wins. With 0.75, 0.5 and 0.25, a
    // ratio of 0.6 fails the first and passes the second, giving 1.
    for (std::size_t k = 0; k < thresholds.size(); ++k)
        if (ratio > thresholds[k]) return static_cast<int>(k);
    return 0;
}

} // namespace

// Falls back to world down when there is no gravity service.
engine::Vector2 ExplosionSystem::Down() const {
    return _gravityService ? _gravityService->Direction() : engine::Vector2(0.0f, -1.0f);
}

void ExplosionSystem::Run() {
    // Entities stay in the set until they are dead; dropping them here keeps it from growing.
    std::erase_if(_spent, [this](ecs::Entity entity) { return !_world->IsAlive(entity); });
    for (ecs::Entity entity : _filter) {
        // Two explosives in range of each other would otherwise keep setting each other off
        // through Contact.
        if (_spent.contains(entity)) continue;
        CanExplosion& canExplosion = _filter.Get<CanExplosion>(entity);
        // The shake loops without end, so it has to be stopped before its object goes away.
        if (_world->Has<Destroy>(entity)) canExplosion.ExplosionTweener.Kill();
        ExplosionTimer* timer = _world->Get<ExplosionTimer>(entity);
        // Checked before the reactivation cooldown, so staying in liquid renews that cooldown on
        // each run and a Contact there lights nothing.
        if (timer && timer->WaterImpact && _world->Has<Liquid>(entity)) {
            PutOut(entity, canExplosion, *timer);
            continue;
        }
        if (_world->Has<ExplosionReactivateCooldown>(entity)) continue;
        const bool hit = _world->Has<Contact>(entity);
        if (timer) {
            // One Contact is enough: the flag stays set, and the fuse burns on without further
            // hits until PutOut clears it.
            if (hit) timer->CanExplosionCount = true;
            // Burn has side effects and must run just for a lit fuse, which the order of this test
            // ensures.
            if (!timer->CanExplosionCount || !Burn(entity, canExplosion, *timer)) continue;
        } else if (!hit) {
            continue;
        }
        engine::Rigidbody2D* body = _filter.Get<Rigidbody2DRef>(entity).Rigidbody2D.get();
        if (body) Explosion(entity, *body, canExplosion, _filter.Get<CanMakeDamage>(entity));
    }
}

// Returns the fuse to full length, so relighting starts from MaxTimer and not from where it went
// out.
void ExplosionSystem::PutOut(ecs::Entity entity, CanExplosion& canExplosion, ExplosionTimer& timer) {
    timer.CanExplosionCount = false;
    timer.Timer = timer.MaxTimer;
    canExplosion.ExplosionTweener.Kill();
    // An empty handle makes Burn start a new shake when the fuse is lit again.
    canExplosion.ExplosionTweener = engine::TweenHandle();
    _world->Replace<ExplosionReactivateCooldown>(entity, ExplosionReactivateCooldown{canExplosion.ReactivateCooldown});
    // A dead fuse does not hiss; lit again, it queues its loop afresh.
    SoundQueue::StopLoop(*_world, entity, timer.FuseSoundEvent);
}

// Advances the fuse by one step, keeps sound, sprite and shake matched to it, and returns true
// once the time is used up.
bool ExplosionSystem::Burn(ecs::Entity entity, CanExplosion& canExplosion, ExplosionTimer& timer) {
    timer.Timer -= engine::Time::StepDuration();
    const SoundEventContainer* sounds = _world->Get<SoundEventContainer>(entity);
    // Queues the hiss just when it is not already among the entity's sounds, otherwise it would be
    // requested on every step.
    if (!sounds || !Extensions::ContainsEventReference(sounds->SoundEvents, timer.FuseSoundEvent))
        SoundQueue::Loop(*_world, entity, timer.FuseSoundEvent);
    // The share of the fuse left: 1.5 of 3 seconds gives 0.5, and zero or less selects the last
    // sprite.
    const float ratio = timer.Timer / timer.MaxTimer;
    if (const auto* rendererRef = _world->Get<SpriteRendererRef>(entity)) {
        if (engine::SpriteRenderer* renderer = rendererRef->SpriteRenderer.get()) {
            // Content may list more thresholds than sprites; such a step keeps the current look.
            const int index = SpriteIndex(canExplosion, ratio);
            if (index >= 0 && index < static_cast<int>(canExplosion.ExplosionSprites.size()))
                renderer->sprite = canExplosion.ExplosionSprites[index];
            // One endless shake is enough; starting another on every step would pile them up on
            // the same transform.
            if (!canExplosion.ExplosionTweener.IsAlive())
                canExplosion.ExplosionTweener =
                    engine::Tweens::ShakePosition(renderer->transform(), 0.2f, {0.1f, 0.0f, 0.0f}, 6, 6.0f, false, true)
                        .Loops(-1, engine::LoopMode::Restart);
        }
    }
    return timer.Timer <= 0.0f;
}

// Detaches the effects first, then applies the blast, and asks for the entity's destruction last,
// since the steps between still read its components.
void ExplosionSystem::Explosion(ecs::Entity entity, engine::Rigidbody2D& body, CanExplosion& canExplosion,
                                const CanMakeDamage& canMakeDamage) {
    _spent.insert(entity);
    Detach(canExplosion.ExplosionVFX);
    Detach(canExplosion.DustVFX);
    const engine::Vector2 centre = body.position();
    const int count = engine::Physics2D::OverlapCircle(centre, canExplosion.ExplosionRadius,
                                                       std::span<engine::Ref<engine::Collider2D>>(_overlaps));
    float speeds = 0.0f;
    bool playerNear = false;
    for (int i = 0; i < count; ++i) {
        const engine::Collider2D* collider = _overlaps[static_cast<std::size_t>(i)].get();
        // Compares rigidbodies and not colliders, so that none of the explosive's own colliders is
        // hit by its blast.
        if (!collider || collider->isTrigger() || collider->attachedRigidbody() == &body) continue;
        ecs::Entity other;
        if (!Arvix::ECS::ArEntityMappingService::GetEntity(collider->gameObject(), other) || !_world->IsAlive(other))
            continue;
        const auto* bodyRef = _world->Get<Rigidbody2DRef>(other);
        engine::Rigidbody2D* otherBody = bodyRef ? bodyRef->Rigidbody2D.get() : nullptr;
        if (!otherBody) continue;
        Reach(entity, body, canExplosion, canMakeDamage, *collider, other, *otherBody, speeds, playerNear);
    }
    // Leaves no references to this blast's colliders behind in the shared buffer.
    for (auto& overlap : _overlaps) overlap = {};
    Activate(canExplosion.ExplosionVFX);
    Activate(canExplosion.DustVFX);
    canExplosion.ExplosionTweener.Kill();

    // Needs a player close by and enough total movement: bodies at speeds 4 and 7 sum to 11, which
    // passes a minimum of 10.
    if (const SlowMotion* slow = _world->Get<SlowMotion>(entity);
        slow && playerNear && speeds >= canExplosion.MinVelocityForSlowMotion) {
        // The slow motion's entity holds nothing else, so it goes with the component when it ends.
        const ecs::Entity slowEntity = _world->NewEntity();
        _world->Replace<SlowMotionCooldown>(slowEntity,
                                            SlowMotionCooldown{slow->TargetTimeScale, slow->InTime, slow->SlowTime,
                                                               slow->OutTime, slow->InEase, slow->OutEase,
                                                               slow->FixedDeltaTimeMultiplier, 0.0f});
    }

    SoundQueue::OneShot(*_world, entity, canExplosion.ExplosionSoundEvent);
    // Gone at once, even when an earlier request set a delay.
    if (Destroy* destroy = _world->Get<Destroy>(entity)) destroy->Delay = 0.0f;
    else _world->Replace<Destroy>(entity, Destroy{0.0f, Extensions::NoTag()});
}

// Applies the blast in widening order of harm: push and spin, then slow-motion bookkeeping, then
// the effects limited to DeathRadius. speeds and playerNear add up over the calls of one
// explosion.
void ExplosionSystem::Reach(ecs::Entity explosive, const engine::Rigidbody2D& body, const CanExplosion& canExplosion,
                            const CanMakeDamage& canMakeDamage, const engine::Collider2D& collider, ecs::Entity other,
                            engine::Rigidbody2D& otherBody, float& speeds, bool& playerNear) {
    const engine::Vector2 centre = body.position();
    // Shifted one unit along gravity, so a body level with the blast lies above the force centre
    // and not just beside it.
    const engine::Vector2 forceCentre = centre + Down();
    const float radius = canExplosion.ExplosionRadius;
    const engine::Vector2 offset = otherBody.position() - centre;
    // 0 at the centre and 1 at the edge. The clamp matters because a collider can overlap the
    // circle while its body's position lies outside it.
    const float d = radius == 0.0f ? 0.0f : engine::Mathf::Clamp01(offset.magnitude() / radius);
    const engine::Vector2 right = _gravityService ? _gravityService->DirectionRight() : engine::Vector2(1.0f, 0.0f);
    const float sign = engine::Vector2::Dot(offset.normalized(), right) > 0.0f ? -1.0f : 1.0f;
    // Spin per unit of mass falls from 2 at the centre to 0.5 at the edge. A body of mass 2
    // halfway out on the right gets (2 - 0.75) * -1 * 2 = -2.5.
    const float spin = (2.0f - 1.5f * d) * sign * otherBody.mass();

    if (otherBody.bodyType() == engine::RigidbodyType2D::Dynamic) {
        // Clears earlier motion, so the throw depends on the blast alone.
        otherBody.SetVelocity({});
        Extensions::AddExplosionForce(&otherBody, canExplosion.Force, forceCentre, radius, canExplosion.EaseType, true);
        otherBody.AddTorque(spin, engine::ForceMode2D::Impulse);
    }
    _world->Replace<ExplosionCooldown>(other, ExplosionCooldown{canExplosion.ExplosionCooldown});

    const engine::Bounds bounds = collider.bounds();
    if (Extensions::CheckPointInBounds(bounds, centre, canExplosion.SlowMotionRadius)) {
        // Read after the reset above, so speed a dynamic body had before the blast does not count.
        speeds += otherBody.velocity().magnitude();
        if (_world->Has<Player>(other)) playerNear = true;
    }
    if (!Extensions::CheckPointInBounds(bounds, centre, canExplosion.DeathRadius)) return;

    // Enemies are not sent a DamageEvent; they are marked for destruction after a delay, which
    // leaves time for them to tumble.
    if (_world->Has<Enemy>(other)) {
        _world->AddIfAbsent<ExplosionEffect>(other);
        _world->Replace<Destroy>(other, Destroy{AftermathDelay, Extensions::NoTag()});
        otherBody.SetFreezeRotation(false);
        // Repeated because the first impulse could not turn a body whose rotation was still
        // frozen.
        otherBody.AddTorque(spin, engine::ForceMode2D::Impulse);
    } else if (const Health* health = _world->Get<Health>(other)) {
        // A vase takes its whole remaining health as damage, so it breaks whatever the explosive's
        // Amount is.
        const int amount = _world->Has<Vase>(other) ? health->Amount : canMakeDamage.Amount;
        _world->Replace<DamageEvent>(other, DamageEvent{amount, false, Extensions::TagOf(*_world, explosive)});
    }
    if (HingeJoint2DRef* hinges = _world->Get<HingeJoint2DRef>(other)) {
        // Cuts a hanging object loose and then drops the component, whose references would point
        // at destroyed joints.
        for (const auto& joint : hinges->HingeJoints2D) engine::Destroy(joint);
        _world->Replace<Destroy>(other, Destroy{AftermathDelay, Extensions::NoTag()});
        _world->Del<HingeJoint2DRef>(other);
    }
    if (_world->Has<CanExplosion>(other) || _world->Has<DestructibleObject>(other)) {
        // Computed again here because the Contact has to carry the strength of the blast.
        const engine::Vector2 force = Extensions::GetExplosionForce(&otherBody, canExplosion.Force, forceCentre, radius,
                                                                    canExplosion.EaseType, true);
        const engine::Vector2 from = otherBody.worldCenterOfMass();
        const engine::Vector2 toward = (body.worldCenterOfMass() - from).normalized();
        // Places the contact point on the side facing the explosive by moving from the centre of
        // mass by the box's half size. From (3, 0) with extents (0.5, 0.5) and an explosive to the
        // left, it is (2.5, 0).
        _world->Replace<Contact>(other,
                                 Contact{force.magnitude(),
                                         {from.x + toward.x * bounds.extents.x, from.y + toward.y * bounds.extents.y}});
    }
}

} // namespace Game
