/*
 * Turns queued sound entries into audio, one pass per Run. PlayEntity rewrites an entity's list so
 * that its loops stay and its one-shots go, then Sweep ends the loops whose entity has died. A
 * started loop is recorded twice: as the handle in its entry, and as a key of _instances that maps
 * to the entity. Sweep and StopAll work from the map, so a loop can still be stopped when its
 * entity, and the entry with it, no longer exists.
 */
#include "Game/Systems/FixedUpdate/SoundSystem.h"

#include <cmath>

#include "Arvix/ECS/TransformRef.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {
namespace {

// A loop plays while its instance is live: one released on a scene unload is gone, and so is a
// handle from before an audio reset.
bool IsPlaying(const SoundEvent& entry) { return entry.EventInstance && entry.EventInstance->IsValid(); }

// The world is looked up by the id stored in the entity, so an entity whose world cannot be found
// counts as dead.
bool IsAlive(ecs::Entity entity) {
    const ecs::World* world = ecs::World::Find(entity.WorldId);
    return world && world->IsAlive(entity);
}

} // namespace

// The subscription's callback captures this, so it must end before the system does; Destroy sees
// to that before it stops the loops.
void SoundSystem::Init() {
    if (_scenesService)
        _sceneUnload = _scenesService->OnSceneUnload().Subscribe(
            [this](const Arvix::Types::ArScene& scene) { ScenesServiceOnOnSceneUnload(scene); });
}

// Nothing could stop the loops once the list is gone: they end with it.
void SoundSystem::Destroy() {
    _sceneUnload.Unsubscribe();
    StopAll();
}

void SoundSystem::Run() {
    for (ecs::Entity entity : _eventFilter) {
        SoundEventContainer& container = _eventFilter.Get<SoundEventContainer>(entity);
        // PlayEntity can leave a list empty, so a container that held one-shots alone is deleted
        // on the next Run, unless something was queued in between.
        if (container.SoundEvents.empty()) {
            _world->Del<SoundEventContainer>(entity);
            continue;
        }
        PlayEntity(entity, container);
    }
    // Runs even when no container matched, because it walks _instances rather than the filter.
    Sweep();
}

void SoundSystem::PlayEntity(ecs::Entity entity, SoundEventContainer& container) {
    const auto* transformRef = _world->Get<Arvix::ECS::TransformRef>(entity);
    engine::Transform* transform = transformRef ? transformRef->Transform.get() : nullptr;
    // Leaving here keeps the container as it is: its entries, one-shots included, wait and are
    // played once the entity has a transform.
    if (!transform) {
        ReportOnce(_reportedNoTransform, entity, "no transform; none of its sounds");
        return;
    }
    // The one-shots are played and dropped; the loops are kept, in order, with their instances.
    _soundEventsList.clear();
    for (const SoundEvent& queued : container.SoundEvents) {
        if (queued.SoundType == SoundType::OneShot) {
            if (!queued.EventReference.IsNull())
                engine::AudioSystem::PlayOneShot(queued.EventReference, transform->position());
            continue;
        }
        // The handle is set or cleared on this copy, which reaches the container through the swap
        // at the end.
        SoundEvent entry = queued;
        // Clearing a dead handle first lets StopLoop return early instead of stopping an instance
        // that is already released.
        if (entry.EventInstance && !IsPlaying(entry)) entry.EventInstance.reset();
        if (!entry.RelativeVelocity) {
            StartLoop(entry, entity, *transform);
        } else {
            const auto* bodyRef = _world->Get<Rigidbody2DRef>(entity);
            const engine::Rigidbody2D* body = bodyRef ? bodyRef->Rigidbody2D.get() : nullptr;
            // The entry is kept unchanged without a body: a loop that plays goes on, a silent one
            // stays silent.
            if (!body) {
                ReportOnce(_reportedNoBody, entity, "no body; its speed- or spin-bound loop");
            } else {
                // RotationVelocity chooses spin over speed and counts only together with
                // RelativeVelocity. The comparisons are strict and spin ignores its sign: -6
                // degrees/s plays the loop, a speed of exactly 0.5 stops it.
                const bool moving = entry.RotationVelocity ? std::fabs(body->angularVelocity()) > SpinThreshold
                                                           : body->velocity().magnitude() > SpeedThreshold;
                if (moving) StartLoop(entry, entity, *transform);
                else StopLoop(entry);
            }
        }
        _soundEventsList.push_back(entry);
    }
    container.SoundEvents.swap(_soundEventsList);
    _soundEventsList.clear();
}

void SoundSystem::StartLoop(SoundEvent& entry, ecs::Entity entity, engine::Transform& transform) {
    // Leaving a playing loop alone is what allows this call on every step without stacking
    // instances.
    if (IsPlaying(entry) || entry.EventReference.IsNull() || _unplayable.contains(entry.EventReference)) return;
    engine::EventInstance instance = engine::AudioSystem::CreateInstance(entry.EventReference);
    if (!instance.IsValid()) {
        // Remembered by event, not by entry, so one failure silences that loop for every entity;
        // StopAll does not clear the set.
        _unplayable.insert(entry.EventReference);
        return;
    }
    engine::AudioSystem::Attach(instance, &transform);
    instance.Start();
    entry.EventInstance = instance;
    _instances[instance] = entity;
}

// Drops the entry's handle and the map record together. The next StartLoop makes a new instance,
// so the sound begins again rather than resuming.
void SoundSystem::StopLoop(SoundEvent& entry) {
    if (!entry.EventInstance) return;
    engine::EventInstance instance = *entry.EventInstance;
    instance.Stop(engine::StopMode::Now);
    instance.Release();
    _instances.Remove(instance);
    entry.EventInstance.reset();
}

// Collects first and removes afterwards, so that _instances is not changed while it is being
// walked.
void SoundSystem::Sweep() {
    _removeEventsList.clear();
    for (auto [instance, entity] : _instances) {
        // A loop taken back early (released by its owner) is forgotten as well.
        if (IsAlive(entity) && instance.IsValid()) continue;
        engine::EventInstance stopped = instance;
        stopped.Stop(engine::StopMode::Now);
        stopped.Release();
        _removeEventsList.push_back(instance);
    }
    for (const engine::EventInstance& instance : _removeEventsList) _instances.Remove(instance);
    _removeEventsList.clear();
}

void SoundSystem::ScenesServiceOnOnSceneUnload(const Arvix::Types::ArScene&) { StopAll(); }

// The containers keep their entries; the released handles make them count as not playing.
void SoundSystem::StopAll() {
    for (auto item : _instances) {
        engine::EventInstance stopped = item.first;
        stopped.Stop(engine::StopMode::Now);
        stopped.Release();
    }
    _instances.Clear();
    _soundEventsList.clear();
    _removeEventsList.clear();
}

// The flag belongs to the kind of problem, not to the entity: after the first entity without a
// transform, others with the same lack are not logged.
void SoundSystem::ReportOnce(bool& reported, ecs::Entity entity, const char* missing) {
    if (reported) return;
    reported = true;
    engine::Log::Error("SoundSystem: entity {} has {} can play (reported once)", entity.Id, missing);
}

} // namespace Game
