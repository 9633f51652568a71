#include "Game/Authoring/ReferenceAuthoringTypes.h"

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

namespace {

template <class T>
void RegisterOnce(const char* name) {
    if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}

} // namespace

void RegisterReferenceAuthoringTypes() {
    RegisterOnce<AnimatorAuthoring>("AnimatorAuthoring");
    RegisterOnce<BoxCollider2DRefAuthoring>("BoxCollider2DRefAuthoring");
    RegisterOnce<CircleCollider2DRefAuthoring>("CircleCollider2DRefAuthoring");
    RegisterOnce<Collider2DRefAuthoring>("Collider2DRefAuthoring");
    RegisterOnce<Collision2DAuthoring>("Collision2DAuthoring");
    RegisterOnce<CollisionDetectionAuthoring>("CollisionDetectionAuthoring");
    RegisterOnce<FacingDirectionAuthoring>("FacingDirectionAuthoring");
    RegisterOnce<HingeJoint2DAuthoring>("HingeJoint2DAuthoring");
    RegisterOnce<LineRendererAuthoring>("LineRendererAuthoring");
    RegisterOnce<PrimitiveObjectAuthoring>("PrimitiveObjectAuthoring");
    RegisterOnce<Rigidbody2DAuthoring>("Rigidbody2DAuthoring");
    RegisterOnce<RotateToAuthoring>("RotateToAuthoring");
    RegisterOnce<SkeletonAnimationAuthoring>("SkeletonAnimationAuthoring");
    RegisterOnce<SoundEventAuthoring>("SoundEventAuthoring");
    RegisterOnce<SpriteRendererAuthoring>("SpriteRendererAuthoring");
    RegisterOnce<StudioEventEmitterAuthoring>("StudioEventEmitterAuthoring");
    RegisterOnce<TagAuthoring>("TagAuthoring");
    RegisterOnce<Trigger2DAuthoring>("Trigger2DAuthoring");
    RegisterOnce<VelocityLimitAuthoring>("VelocityLimitAuthoring");
    RegisterOnce<VisibilityBoundsAuthoring>("VisibilityBoundsAuthoring");
}

} // namespace Game
