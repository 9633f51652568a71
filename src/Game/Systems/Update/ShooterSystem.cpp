/*
 * Each frame Run skips shooters that are used up, switched off or wrongly set up, then advances
 * Timer and calls Shot when one is due. Shot creates the bullet and raises the counter Run reads
 * later: ShotCounter for a single shot, BurstShotCounter within a burst. Counting happens only
 * after the copy proves to have a live entity, so a failed shot uses up nothing.
 */
#include "Game/Systems/Update/ShooterSystem.h"

#include <algorithm>
#include <string>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/CanActivate.h"

namespace Game {

const char* ShooterSystem::Problem(const Shooter& shooter) {
    const engine::GameObject* prefab = shooter.GeneratePrefab.get();
    if (!prefab) return "has no bullet template";
    if (!shooter.SpawnTransform) return "has no spawn transform";
    // A copy without an entity is never counted, so a burst would make one every frame.
    if (!prefab->GetComponent<Arvix::ECS::ArEntity>()) return "has a bullet template that makes no entity";
    return nullptr;
}

void ShooterSystem::ReportOnce(ecs::Entity entity, const char* problem) {
    if (std::find(_reported.begin(), _reported.end(), entity) != _reported.end()) return;
    _reported.push_back(entity);
    const auto* objectRef = _world->Get<Arvix::ECS::GameObjectRef>(entity);
    const engine::GameObject* object = objectRef ? objectRef->GameObject.get() : nullptr;
    engine::Log::Error("ShooterSystem: the shooter '{}' {}; it does not fire (reported once)",
                       object ? object->name() : std::string("?"), problem);
}

void ShooterSystem::Run() {
    for (ecs::Entity entity : _filter) {
        Shooter& shooter = _filter.Get<Shooter>(entity);
        // A ShotCount of -1 means no limit.
        if (shooter.ShotCount != -1 && shooter.ShotCounter >= shooter.ShotCount) continue;
        // Tested before the timer advances, so a switched-off shooter keeps the wait it has built
        // up and continues from there.
        if (!_world->Has<CanActivate>(entity)) continue;
        if (const char* problem = Problem(shooter)) {
            ReportOnce(entity, problem);
            continue;
        }
        shooter.Timer += engine::Time::FrameDelta();
        if (!shooter.Burst) {
            if (shooter.Timer >= shooter.Cooldown) {
                shooter.Timer = 0.0f;
                Shot(shooter);
            }
            continue;
        }
        if (shooter.Timer < shooter.Cooldown) continue;
        // Shot n of a burst, counted from 0, is due n * CooldownInBurst after Cooldown. With
        // Cooldown 2 and CooldownInBurst 0.5 the shots fall at 2, 2.5 and 3. At most one leaves
        // per frame, so after a long frame the rest follow one frame at a time.
        if (shooter.Timer - shooter.Cooldown >= shooter.CooldownInBurst * static_cast<float>(shooter.BurstShotCounter))
            Shot(shooter);
        // A whole burst adds one to ShotCounter, however many bullets it had. The timer restarts
        // here and not at each shot, because the due times above are measured from the start of
        // the cooldown.
        if (shooter.BurstShotCounter >= shooter.BurstObjCount) {
            shooter.Timer = 0.0f;
            shooter.BurstShotCounter = 0;
            ++shooter.ShotCounter;
        }
    }
}

void ShooterSystem::Shot(Shooter& shooter) {
    const engine::Transform* spawn = shooter.SpawnTransform.get();
    if (!spawn) return;
    engine::GameObject* copy =
        Arvix::Core::ArExtensions::ArInstantiate(shooter.GeneratePrefab.get(), spawn->position(), spawn->rotation());
    ecs::Entity bullet;
    if (!copy) return;
    if (!Arvix::ECS::ArEntityMappingService::GetEntity(copy, bullet) || !_world->IsAlive(bullet)) {
        // Its conversion failed (and was logged): nothing would ever remove the copy.
        engine::Destroy(copy);
        return;
    }
    if (shooter.Burst) ++shooter.BurstShotCounter;
    else ++shooter.ShotCounter;
    // A copy without a Bullet component still counts as a shot; it just gets no direction.
    if (Bullet* shot = _world->Get<Bullet>(bullet)) {
        const engine::Vector3 right = spawn->right();
        shot->Direction = engine::Vector2(right.x, right.y);
    }
}

} // namespace Game
