/*
 * Makes the converters for engine references, physics defaults, tags, sounds and similar basics
 * known to the scene loader under their type names. Two registries are filled: the component
 * registry for the converter classes, and the scene callback registry for the one method that
 * scene wiring may call by name. Both put up with repeated registration, which is why the function
 * keeps no state of its own.
 */
#include "Game/Authoring/ReferenceAuthoringTypes.h"

#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/AnimatorAuthoring.h"
#include "Game/Authoring/BoxCollider2DRefAuthoring.h"
#include "Game/Authoring/CircleCollider2DRefAuthoring.h"
#include "Game/Authoring/Collider2DRefAuthoring.h"
#include "Game/Authoring/Collision2DAuthoring.h"
#include "Game/Authoring/CollisionDetectionAuthoring.h"
#include "Game/Authoring/FacingDirectionAuthoring.h"
#include "Game/Authoring/HingeJoint2DAuthoring.h"
#include "Game/Authoring/LineRendererAuthoring.h"
#include "Game/Authoring/PrimitiveObjectAuthoring.h"
#include "Game/Authoring/ProCamera2DAuthoring.h"
#include "Game/Authoring/ProCamera2DRailsAuthoring.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Authoring/RotateToAuthoring.h"
#include "Game/Authoring/SkeletonAnimationAuthoring.h"
#include "Game/Authoring/SoundEventAuthoring.h"
#include "Game/Authoring/SpriteRendererAuthoring.h"
#include "Game/Authoring/StudioEventEmitterAuthoring.h"
#include "Game/Authoring/TagAuthoring.h"
#include "Game/Authoring/Trigger2DAuthoring.h"
#include "Game/Authoring/VelocityLimitAuthoring.h"
#include "Game/Authoring/VisibilityBoundsAuthoring.h"

namespace Game {

// A new converter needs its header included above and one line here; the registry call is a
// template on the concrete class, so a forward declaration would not show it the class's members.
void RegisterReferenceAuthoringTypes() {
    // In the calls that pass a string, the name is a plain literal that the compiler does not
    // compare with the class, so a typing error shows up only when a scene is loaded.
    engine::ComponentRegistry::RegisterOnce<AnimatorAuthoring>("AnimatorAuthoring");
    engine::ComponentRegistry::RegisterOnce<BoxCollider2DRefAuthoring>("BoxCollider2DRefAuthoring");
    engine::ComponentRegistry::RegisterOnce<CircleCollider2DRefAuthoring>("CircleCollider2DRefAuthoring");
    engine::ComponentRegistry::RegisterOnce<Collider2DRefAuthoring>("Collider2DRefAuthoring");
    engine::ComponentRegistry::RegisterOnce<Collision2DAuthoring>("Collision2DAuthoring");
    engine::ComponentRegistry::RegisterOnce<CollisionDetectionAuthoring>("CollisionDetectionAuthoring");
    engine::ComponentRegistry::RegisterOnce<FacingDirectionAuthoring>("FacingDirectionAuthoring");
    engine::ComponentRegistry::RegisterOnce<HingeJoint2DAuthoring>("HingeJoint2DAuthoring");
    engine::ComponentRegistry::RegisterOnce<LineRendererAuthoring>("LineRendererAuthoring");
    // This converter describes no fields, so the name is all that a scene has to give for it.
    engine::ComponentRegistry::RegisterOnce<PrimitiveObjectAuthoring>("PrimitiveObjectAuthoring");
    // Also registered with the player's converters; whichever runs first wins.
    engine::ComponentRegistry::RegisterOnce<ProCamera2DAuthoring>();
    // Like the line above, this takes its name from the class. If the player's list has already
    // run, both calls change nothing; if it has not, this list is enough to make the two camera
    // converters available.
    engine::ComponentRegistry::RegisterOnce<ProCamera2DRailsAuthoring>();
    engine::ComponentRegistry::RegisterOnce<Rigidbody2DAuthoring>("Rigidbody2DAuthoring");
    engine::ComponentRegistry::RegisterOnce<RotateToAuthoring>("RotateToAuthoring");
    engine::ComponentRegistry::RegisterOnce<SkeletonAnimationAuthoring>("SkeletonAnimationAuthoring");
    // This makes only the class known. Its Play method needs the separate callback registration at
    // the end of the function.
    engine::ComponentRegistry::RegisterOnce<SoundEventAuthoring>("SoundEventAuthoring");
    engine::ComponentRegistry::RegisterOnce<SpriteRendererAuthoring>("SpriteRendererAuthoring");
    engine::ComponentRegistry::RegisterOnce<StudioEventEmitterAuthoring>("StudioEventEmitterAuthoring");
    engine::ComponentRegistry::RegisterOnce<TagAuthoring>("TagAuthoring");
    engine::ComponentRegistry::RegisterOnce<Trigger2DAuthoring>("Trigger2DAuthoring");
    engine::ComponentRegistry::RegisterOnce<VelocityLimitAuthoring>("VelocityLimitAuthoring");
    engine::ComponentRegistry::RegisterOnce<VisibilityBoundsAuthoring>("VisibilityBoundsAuthoring");
    // Trigger receivers wire it as a scene callback; a second registration is ignored.
    engine::SceneCallbackRegistry::Register<SoundEventAuthoring>("Play", &SoundEventAuthoring::Play);
}

} // namespace Game
