#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Event.h"

namespace engine {

namespace physics_detail {
struct WorldImpl;
}

// The simulation. Created on first use; it then plugs itself into the fixed step of the main
// loop: SyncTransforms at BeforeSimulation, Simulate at Simulation, ProcessContacts at Contacts.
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

    // Drops every body, collider and joint and starts an empty world with the project settings.
    static void ResetForTests();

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
