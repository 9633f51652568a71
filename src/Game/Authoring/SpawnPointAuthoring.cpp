/*
 * Settles the spawn position first, then writes it to the entity's SpawnPoint and derives the
 * camera's left limit. The order matters because both later steps use the position after any drop
 * to the ground.
 */
#include "Game/Authoring/SpawnPointAuthoring.h"

#include <array>

#include "Ecs/World.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Game/Components/SpawnPoint.h"

namespace Game {

namespace {

constexpr float GroundSearchDistance = 20.0f;

} // namespace

void SpawnPointAuthoring::Setup(ecs::Entity& entity) {
    engine::Vector3 position = transform()->position();
    if (stickToGround_) {
        std::array<engine::RaycastHit2D, 1> hits;
        const int mask = engine::Physics2D::GetMask({"Ground", "Default"});
        // The ray starts one radius above the point, so ground slightly above it is still found.
        // With y = 5 and radius 0.666 it starts at 5.666; ground hit at y = 2 puts the point at
        // 2.666. Without a hit the position stays as placed.
        const engine::Vector2 origin{position.x, position.y + playerRadius_};
        if (engine::Physics2D::Raycast(origin, engine::Vector2{0.0f, -1.0f}, GroundSearchDistance, mask, hits) > 0) {
            position = engine::Vector3{position.x, hits[0].point.y + playerRadius_, position.z};
            transform()->SetPosition(position);
        }
    }

    if (ecs::World* world = ecs::World::Find(entity.WorldId)) {
        const engine::Vector2 at{position.x, position.y};
        world->Replace<SpawnPoint>(entity, SpawnPoint{.PlayerPrefab = playerPrefab_,
                                                      .BehaviourTreeOwner = behaviourTreeOwner_,
                                                      .Position = at,
                                                      .StartPosition = at + startPosition_});
    }

    // SpawnPoint is already written by now, so a missing rig or border costs only the camera
    // limit.
    engine::CameraRig* rig = engine::CameraRig::Instance();
    if (!rig) {
        engine::Log::Warning(
            "SpawnPointAuthoring on '{}': no camera rig on the main camera, so no left camera boundary",
            gameObject()->name());
        return;
    }
    float left = 0.0f;
    if (manualCameraBorder_) {
        left = position.x + cameraBorderOffset_;
    } else if (const engine::BoxCollider2D* border = border_.get()) {
        left = border->transform()->position().x + border->size().x;
    } else {
        engine::Log::Warning("SpawnPointAuthoring on '{}': border_ is not set, so no left camera boundary",
                             gameObject()->name());
        return;
    }
    // Set after the early returns, so a failed lookup leaves the rig's previous boundary as it
    // was.
    rig->boundaries.useLeft = true;
    rig->boundaries.left = left;
}

} // namespace Game
