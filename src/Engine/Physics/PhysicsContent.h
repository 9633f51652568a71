#pragma once

namespace engine {

// Makes the physics components loadable from scene and prefab files under their class names
// ("Rigidbody2D", "CircleCollider2D", "BoxCollider2D", "PolygonCollider2D", "EdgeCollider2D",
// "PlatformEffector2D", "HingeJoint2D") and material files loadable by class
// ("PhysicsMaterial2D"). Safe to call more than once.
void RegisterPhysicsTypes();

} // namespace engine
