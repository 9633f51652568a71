/*
 * Advances one shared angle per circle and derives every object's position from it and the
 * object's index, so the spacing cannot drift over time. Objects with a usable body are moved
 * through physics and the others through their transform.
 */
#include "Game/Systems/FixedUpdate/CirclePathMovementObjectsSystem.h"

#include <cmath>

#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Game {

void CirclePathMovementObjectsSystem::Run() {
    const float dt = engine::Time::StepDuration();
    for (ecs::Entity entity : _filter) {
        CirclePathMovementObjects& circle = _filter.Get<CirclePathMovementObjects>(entity);
        if (!circle.Objects || circle.Objects->empty()) continue;
        // The offset is in degrees and falls for a positive Speed, which turns the circle
        // clockwise in its local plane. Speed 90 with a step of 0.02 gives 1.8 degrees.
        circle.AngleOffset -= circle.Speed * dt;
        const auto count = static_cast<float>(circle.Objects->size());
        for (std::size_t i = 0; i < circle.Objects->size(); ++i) {
            engine::GameObject* object = (*circle.Objects)[i].get();
            if (!object) continue;
            // With four slots and a zero offset, index 1 lies at a quarter turn, at (0, Radius).
            const float angle = circle.AngleOffset * engine::Mathf::Deg2Rad +
                                (2.0f * engine::Mathf::PI / count) * static_cast<float>(i);
            const engine::Vector3 local(circle.Radius * std::cos(angle), circle.Radius * std::sin(angle), 0.0f);
            engine::Transform* transform = object->transform();
            engine::Rigidbody2D* body = object->GetComponent<engine::Rigidbody2D>();
            if (body && body->simulated() && object->activeInHierarchy()) {
                const engine::Transform* parent = transform->parent();
                // MovePosition takes a world position, so the local point goes through the parent
                // first; without a parent the two are the same.
                const engine::Vector3 world = parent ? parent->TransformPoint(local) : local;
                body->MovePosition({world.x, world.y});
            } else {
                transform->SetLocalPosition(local);
            }
        }
    }
}

} // namespace Game
