#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/AreaState.h"
#include "Engine/Core/Event.h"

namespace engine {

namespace physics_detail {
struct WorldImpl;
}

// The simulation of the current engine. Created on first use; it then plugs itself into the
// fixed step of that engine's main loop: SyncTransforms at BeforeSimulation, Simulate at
// Simulation, ProcessContacts at Contacts. It goes with the engine, hooks and all.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static bool Exists();

    // Bodies whose object placement was written since the last sync are teleported to it, and
    // pending MovePosition/MoveRotation requests become velocities for the coming step.
    void SyncTransforms();
    // Box2D step, then moved bodies are snapped and given back their velocities, and every pose
    // is written to its transform.
    void Simulate();
    // Contact snapshot of the step, then the collision and trigger callbacks.
    void ProcessContacts();
    // The three above, in order: one fixed step's physics work.
    void Step();

    // Completed simulation steps.
    std::int64_t StepCount() const;

    // The slot the engine context keeps the world in; the world goes with it.
    static std::unique_ptr<AreaState> NewState();

    physics_detail::WorldImpl& impl() { return *_impl; }

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

private:
    PhysicsWorld();

    std::unique_ptr<physics_detail::WorldImpl> _impl;
    Subscription _syncHook;
    Subscription _simulationHook;
    Subscription _contactsHook;
};

} // namespace engine
