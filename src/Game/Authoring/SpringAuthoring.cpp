/*
 * Builds a Spring from authored values plus two samples of the scene: the visual's local position
 * and this object's up axis.
 */
#include "Game/Authoring/SpringAuthoring.h"

#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Components/Spring.h"

namespace Game {

void SpringAuthoring::Setup(ecs::Entity& entity) {
    ecs::World* world = ecs::World::Find(entity.WorldId);
    if (!world) return;
    Spring spring;
    spring.GraphicTransform = graphicTransform;
    // An unset visual only warns; the Spring is still written.
    if (graphicTransform) spring.DefaultGraphicPosition = graphicTransform->localPosition();
    else engine::Log::Warning("SpringAuthoring on '{}': graphicTransform is not set", gameObject()->name());
    spring.Impulse = impulse;
    const engine::Vector3 up = transform()->up();
    // Turned 90 degrees counter-clockwise about z, the object gives (-1, 0), a launch to the left.
    spring.Direction = engine::Vector2(up.x, up.y);
    spring.ReactionTime = reactionTime;
    spring.PushCooldown = pushCooldown;
    spring.CheckGround = checkGround;
    spring.JumpSoundEvent = jumpSoundEvent;
    world->Replace<Spring>(entity, std::move(spring));
}

} // namespace Game
