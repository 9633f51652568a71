/*
 * Copies the authored conveyor settings into the entity and, separately, resolves two cached
 * references, the polygon collider and the path component. Setup uses neither reference, so the
 * record does not depend on them.
 */
#include "Game/Authoring/ConveyorAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/Conveyor.h"

namespace Game {

void ConveyorAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    // accuracyPath, collider2D_ and pointView_ stay on the component; the other authored fields go
    // into the record.
    world->Replace<Conveyor>(entity, Conveyor{.Type = type,
                                              .MaxVelocity = maxVelocity,
                                              .EffectCooldown = effectCooldown,
                                              .OneDirection = oneDirection,
                                              .CheckBottomCollision = checkBottomCollision,
                                              .CheckGround = checkGround,
                                              .DisableControl = disableControl,
                                              .UpMultiplierVelocity = upMultiplierVelocity,
                                              .DownMultiplierVelocity = downMultiplierVelocity,
                                              .PlayerShoutSoundEvent = playerShoutSoundEvent});
}

engine::PolygonCollider2D* ConveyorAuthoring::Collider2D() {
    // A lookup that finds nothing leaves the reference empty, so the next call searches again.
    if (!collider2D_) collider2D_ = gameObject()->GetComponent<engine::PolygonCollider2D>();
    return collider2D_.get();
}

IPoint* ConveyorAuthoring::PointView() {
    // The field holds a plain Component, so this cast tests both that something is assigned and
    // that it implements IPoint.
    if (!dynamic_cast<IPoint*>(pointView_.get())) {
        pointView_ = nullptr;
        for (engine::Component* component : gameObject()->GetComponents<engine::Component>())
            if (dynamic_cast<IPoint*>(component)) {
                // Remembered as a Component, which is why the return below casts once more; with
                // no match that cast yields null.
                pointView_ = component;
                break;
            }
    }
    return dynamic_cast<IPoint*>(pointView_.get());
}

} // namespace Game
