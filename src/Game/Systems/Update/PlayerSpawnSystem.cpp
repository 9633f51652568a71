/*
 * Creates the player from a spawn point's template once Run finds spawning allowed and no player
 * present. SpawnAt uses up the permission, makes the copy and looks up its entity, then gives
 * control to the input or to an intro tree, and sets hit points, camera and facing. The loading
 * pop-up comes last, and its state decides the bool that tells Run whether to go on to further
 * spawn points. The input, inventory, levels and UI services may be null; their steps are then
 * skipped or use a default.
 */
#include "Game/Systems/Update/PlayerSpawnSystem.h"

#include <cmath>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/Generated/ArScreens.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/Core/Log.h"
#include "Engine/Flow/BehaviourTreeOwner.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Health.h"
#include "Game/Components/SkeletonAnimationRef.h"

namespace Game {

void PlayerSpawnSystem::Run() {
    if (!_worldModel || !_worldModel->CanSpawnPlayer || !_playersFilter.Empty()) return;
    for (ecs::Entity spawnPoint : _spawnPointsFilter)
        if (!SpawnAt(spawnPoint)) return;
}

bool PlayerSpawnSystem::SpawnAt(ecs::Entity spawnPoint) {
    // Used up before anything can fail, so a spawn point without a template logs its error once
    // per permission and not every frame.
    _worldModel->CanSpawnPlayer = false;
    // Copied: creating the player adds components and may move the pools.
    const SpawnPoint spawn = _spawnPointsFilter.Get<SpawnPoint>(spawnPoint);
    engine::Transform* parent = _spawnPointsFilter.Get<Arvix::ECS::TransformRef>(spawnPoint).Transform.get();
    // Without a levels service the index counts as 0, which selects Position and a start without
    // an intro.
    const std::int32_t subLevel = _levelsService ? _levelsService->ActiveSubLevelIndex() : 0;
    const engine::Vector2 at = subLevel == 0 ? spawn.Position : spawn.StartPosition;

    const Arvix::ECS::ArEntity* prefab = spawn.PlayerPrefab.get();
    if (!prefab) {
        engine::Log::Error("PlayerSpawnSystem: the spawn point '{}' has no player template; no player is created",
                           parent ? parent->gameObject()->name() : std::string("?"));
        return true;
    }
    Arvix::ECS::ArEntity* copy = Arvix::Core::ArExtensions::ArInstantiate(prefab, engine::Vector3{at.x, at.y, 0.0f},
                                                                          engine::Quaternion::identity, parent);
    engine::Transform* player = copy->transform();
    // Taken out from under the spawn point, so the player does not move along with it.
    player->SetParent(nullptr, true);

    ecs::Entity entity;
    // Fills in the entity that belongs to the new copy; the component lookups and changes below
    // all work on it.
    Arvix::ECS::ArEntityMappingService::GetEntity(copy->gameObject(), entity);
    const Rigidbody2DRef* bodyRef = _world->Get<Rigidbody2DRef>(entity);
    engine::Rigidbody2D* body = bodyRef ? bodyRef->Rigidbody2D.get() : nullptr;

    engine::BehaviourTreeOwner* intro = spawn.BehaviourTreeOwner.get();
    if (subLevel == 0 || !intro) {
        if (_inputService) _inputService->SetIsActive(true);
        if (engine::CameraRig* rig = engine::CameraRig::Instance()) rig->MoveInstantlyTo(spawn.Position);
    } else {
        if (_inputService) _inputService->SetIsActive(false);
        if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // Both entries are set before Start, so the tree can read them from its first step.
        // player_rigidbody is null when the entity has no body.
        intro->blackboard.Set("player", player);
        intro->blackboard.Set("player_rigidbody", body);
        intro->Start();
    }

    // A template without a Health component gets one here. Without an inventory service the amount
    // is 0, which HealthSystem counts as run out.
    if (Health* health = _world->GetOrAdd<Health>(entity))
        health->Amount = _inventoryService ? _inventoryService->Hearts() : 0;

    FollowWithCamera(*player);

    if (const SkeletonAnimationRef* skeleton = _world->Get<SkeletonAnimationRef>(entity))
        if (const engine::SkeletonAnimation* animation = skeleton->SkeletonAnimation.get()) {
            engine::Transform* graphic = animation->transform();
            const engine::Vector3 scale = graphic->localScale();
            // Removes a mirroring the template may carry, so that the graphic agrees with the
            // Right set below: an x scale of -0.5 becomes 0.5. This is the same convention the
            // rotation system uses, where a positive x faces right.
            graphic->SetLocalScale({std::fabs(scale.x), scale.y, scale.z});
        }
    _world->Replace<FacingDirection>(entity, FacingDirection{Direction::Right});

    if (!_uiService || !_uiService->IsLoaded()) return true;
    const auto& popUp = Arvix::Generated::ArScreens::Pop_Ups_x_Sub_Level_Loading;
    // The player is already complete at this point, so returning false undoes nothing; it only
    // keeps Run from handling further spawn points. Closed is the one listed state that lets the
    // loop go on. A pop-up that is already closing is not asked to close again.
    switch (_uiService->GetScreenState(popUp)) {
        case Arvix::UI::ArScreenState::Closed:
            return true;
        case Arvix::UI::ArScreenState::Closing:
            return false;
        case Arvix::UI::ArScreenState::Shown:
        case Arvix::UI::ArScreenState::Showing:
            _uiService->CloseScreen(popUp);
            return false;
    }
    return true;
}

void PlayerSpawnSystem::FollowWithCamera(engine::Transform& player) {
    const std::optional<ecs::Entity> cameraEntity = _cameraFilter.First();
    engine::CameraRig* rig =
        cameraEntity ? _cameraFilter.Get<ProCamera2DRef>(*cameraEntity).ProCamera2D.get() : nullptr;
    // The rig is null both when no entity carries a ProCamera2DRef and when the reference it
    // carries is empty.
    if (!rig) {
        if (!_reportedNoCamera)
            engine::Log::Warning(
                "PlayerSpawnSystem: the level has no camera rig object; the camera does not follow "
                "the player");
        _reportedNoCamera = true;
        return;
    }
    const ProCamera2DRef& camera = _cameraFilter.Get<ProCamera2DRef>(*cameraEntity);
    // The old targets go first, so the camera is not held by anything it followed before. The
    // player then gets an influence of 1 on both axes.
    rig->RemoveAllTargets(0.0f);
    rig->AddTarget(&player, 1.0f, 1.0f, 0.0f, engine::Vector2{0.0f, 0.0f});
    // Extra targets join the player only when MultiTarget is on and a list exists, each with its
    // own influence and offset.
    if (camera.MultiTarget && camera.Targets)
        for (const CameraTargets& target : *camera.Targets)
            rig->AddTarget(target.TargetTransform().get(), target.TargetInfluenceH(), target.TargetInfluenceV(), 0.0f,
                           target.TargetOffset());
}

} // namespace Game
