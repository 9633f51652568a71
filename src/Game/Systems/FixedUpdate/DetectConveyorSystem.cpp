/*
 * Moves bodies in and out of conveyor mode from the trigger events of each conveyor. TakeOver
 * copies the conveyor's settings and path into a ConveyorMode on the body, and Release swaps that
 * component for a PushCooldown. The presence of ConveyorMode is the only record of who has been
 * taken over, so both methods work from it and the system keeps no list.
 */
#include "Game/Systems/FixedUpdate/DetectConveyorSystem.h"

#include "Arvix/Core/ArContextRoot.h"
#include "Engine/Math/Mathf.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/Player.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TagRef.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Utils/Extensions/Tags.h"

namespace Game {
void DetectConveyorSystem::Init() {
    // Without a container the service stays null, and TakeOver then leaves the player's control as
    // it is.
    if (auto* container = Arvix::Core::ArContextRoot::Container()) _inputService = container->Resolve<IInputService>();
}

void DetectConveyorSystem::Run() {
    for (ecs::Entity entity : _filter) {
        const Conveyor& conveyor = _filter.Get<Conveyor>(entity);
        // Release runs last, so a body listed in both events of one step ends up released.
        TakeOver(entity, conveyor, _filter.Get<PointRef>(entity));
        Release(entity, conveyor);
    }
}

void DetectConveyorSystem::TakeOver(ecs::Entity conveyorEntity, const Conveyor& conveyor, const PointRef& path) {
    ecs::World& world = *_world;
    const TriggerStay2DEvent* stay = world.Get<TriggerStay2DEvent>(conveyorEntity);
    if (!stay) return;
    // The path must have its waypoint list set; an empty list is fine and leaves the direction at
    // zero, which turns nobody away.
    const std::vector<Point>& waypoints = *path.Waypoints;
    engine::Vector2 pathDirection;
    if (!waypoints.empty()) pathDirection = (waypoints.back().position - waypoints.front().position).normalized();
    for (ecs::Entity other : stay->Other) {
        // A body already in conveyor mode is left alone. Replacing its mode in each step of the
        // stay would put the target indices back to -1 and lose its progress.
        if (!world.IsAlive(other) || world.Has<ConveyorMode>(other)) continue;
        const Rigidbody2DRef* ref = world.Get<Rigidbody2DRef>(other);
        if (!ref) continue;
        const engine::Rigidbody2D* body = ref->Rigidbody2D.get();
        if (conveyor.OneDirection && body) {
            const engine::Vector2 velocity = body->velocity();
            if (!engine::Mathf::Approximately(velocity.magnitude(), 0.2f) &&
                engine::Vector2::Dot(velocity.normalized(), pathDirection) < 0.0f)
                continue;
        }
        if (conveyor.CheckBottomCollision && !world.Has<BottomCollision>(other)) continue;

        ConveyorMode mode;
        mode.Type = conveyor.Type;
        mode.MaxVelocity = conveyor.MaxVelocity;
        mode.Waypoints = path.Waypoints;
        mode.WaypointsPath = path.WaypointsPath;
        mode.UpMultiplierVelocity = conveyor.UpMultiplierVelocity;
        mode.DownMultiplierVelocity = conveyor.DownMultiplierVelocity;
        mode.TargetWaypointIndex = -1;
        mode.TargetPointIndex = -1;
        world.Replace<ConveyorMode>(other, std::move(mode));

        if (!world.Has<Player>(other)) continue;
        SoundEventContainer* sounds = world.GetOrAdd<SoundEventContainer>(other);
        // A sound already waiting in the container is not queued a second time.
        if (sounds && !Extensions::ContainsEventReference(sounds->SoundEvents, conveyor.PlayerShoutSoundEvent))
            sounds->SoundEvents.push_back(
                SoundEvent{conveyor.PlayerShoutSoundEvent, SoundType::OneShot, false, false, {}});
        if (conveyor.DisableControl && _inputService) _inputService->SetIsActive(false);
    }
}

void DetectConveyorSystem::Release(ecs::Entity conveyorEntity, const Conveyor& conveyor) {
    ecs::World& world = *_world;
    const TriggerExit2DEvent* exit = world.Get<TriggerExit2DEvent>(conveyorEntity);
    if (!exit) return;
    const TagRef* tag = world.Get<TagRef>(conveyorEntity);
    for (ecs::Entity other : exit->Other) {
        // An entity that died inside the zone has nothing left to push, and its slot may already
        // belong to someone else.
        if (!world.IsAlive(other)) continue;
        const ConveyorMode* mode = world.Get<ConveyorMode>(other);
        // The direction is copied before ConveyorMode is deleted below. A body that was not in
        // conveyor mode still gets the cooldown, with a zero direction.
        const engine::Vector2 direction = mode ? mode->Direction : engine::Vector2();
        world.Replace<PushCooldown>(other, PushCooldown{conveyor.EffectCooldown, direction, conveyor.CheckGround,
                                                        tag ? tag->Tag : Arvix::Tags::ArTag()});
        world.Del<ConveyorMode>(other);
    }
}

} // namespace Game
