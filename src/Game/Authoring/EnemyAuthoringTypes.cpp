/*
 * Makes three groups of registrations in one call: converters with an explicit name, animation and
 * spine event converters shared with other lists, and callbacks bound to text names. The results
 * live in two registries, one for component types and one for scene callbacks; the function itself
 * keeps no state.
 */
#include "Game/Authoring/EnemyAuthoringTypes.h"

#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/BossAnimationsAuthoring.h"
#include "Game/Authoring/BossAuthoring.h"
#include "Game/Authoring/BossDeathZoneAuthoring.h"
#include "Game/Authoring/BossMovementAuthoring.h"
#include "Game/Authoring/BulletAuthoring.h"
#include "Game/Authoring/EnemyAnimationsAuthoring.h"
#include "Game/Authoring/EnemyAuthoring.h"
#include "Game/Authoring/EnemyCanJumpAuthoring.h"
#include "Game/Authoring/EnemyFlagsAuthoring.h"
#include "Game/Authoring/EnemyJumpAuthoring.h"
#include "Game/Authoring/EnemyMovementAuthoring.h"
#include "Game/Authoring/EnemyMovementBorderAuthoring.h"
#include "Game/Authoring/EnemyReactionGunAuthoring.h"
#include "Game/Authoring/EnemyReactionMeleeAuthoring.h"
#include "Game/Authoring/EnemyShockAuthoring.h"
#include "Game/Authoring/EnemyVisionAreaAuthoring.h"
#include "Game/Authoring/PushEffectAuthoring.h"
#include "Game/Authoring/ShooterAuthoring.h"
#include "Game/Authoring/SpineEventActivateEndAuthoring.h"
#include "Game/Authoring/SpineEventAttackAuthoring.h"
#include "Game/Authoring/SpineEventAttackEndAuthoring.h"
#include "Game/Authoring/SpineEventCanDestroyAuthoring.h"
#include "Game/Authoring/TransparentForEnemyAuthoring.h"

namespace Game {

// A converter added to this family needs its include above and an entry here. No call uses the
// result of another, since each one goes straight to a registry.
void RegisterEnemyAuthoringTypes() {
    // The literal repeats the text that EnemyAuthoring::TypeName returns, and the same holds for
    // the flags, can-jump and jump converters. Renaming one of them means changing both places.
    engine::ComponentRegistry::RegisterOnce<EnemyAuthoring>("EnemyAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyFlagsAuthoring>("EnemyFlagsAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyMovementAuthoring>("EnemyMovementAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyMovementBorderAuthoring>("EnemyMovementBorderAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyCanJumpAuthoring>("EnemyCanJumpAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyJumpAuthoring>("EnemyJumpAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyVisionAreaAuthoring>("EnemyVisionAreaAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyReactionGunAuthoring>("EnemyReactionGunAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyReactionMeleeAuthoring>("EnemyReactionMeleeAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyShockAuthoring>("EnemyShockAuthoring");
    engine::ComponentRegistry::RegisterOnce<TransparentForEnemyAuthoring>("TransparentForEnemyAuthoring");
    engine::ComponentRegistry::RegisterOnce<BossAuthoring>("BossAuthoring");
    engine::ComponentRegistry::RegisterOnce<BossMovementAuthoring>("BossMovementAuthoring");
    engine::ComponentRegistry::RegisterOnce<BossDeathZoneAuthoring>("BossDeathZoneAuthoring");
    // This type also appears at the end of the function, where its SetState gets a callback name.
    engine::ComponentRegistry::RegisterOnce<ShooterAuthoring>("ShooterAuthoring");
    engine::ComponentRegistry::RegisterOnce<BulletAuthoring>("BulletAuthoring");
    engine::ComponentRegistry::RegisterOnce<PushEffectAuthoring>("PushEffectAuthoring");
    // Shared with the other animated objects; whichever registration runs first wins.
    engine::ComponentRegistry::RegisterOnce<EnemyAnimationsAuthoring>();
    // RegisterContactAndAnimationTypes registers this type as well, also without a name argument,
    // so both lists ask for the same thing whichever runs first.
    engine::ComponentRegistry::RegisterOnce<BossAnimationsAuthoring>();
    // The four spine event converters stand in another order in RegisterContactAndAnimationTypes,
    // which makes no difference because they are registered independently.
    engine::ComponentRegistry::RegisterOnce<SpineEventAttackAuthoring>();
    engine::ComponentRegistry::RegisterOnce<SpineEventAttackEndAuthoring>();
    engine::ComponentRegistry::RegisterOnce<SpineEventCanDestroyAuthoring>();
    engine::ComponentRegistry::RegisterOnce<SpineEventActivateEndAuthoring>();

    // The string is what scene data refers to, and it is separate from the C++ name: renaming the
    // method leaves scenes alone, while changing the string cuts off those that use it.
    engine::SceneCallbackRegistry::Register<BossMovementAuthoring>("SetMoveState",
                                                                   &BossMovementAuthoring::SetMoveState);
    // The type argument ties the name SetState to ShooterAuthoring.
    engine::SceneCallbackRegistry::Register<ShooterAuthoring>("SetState", &ShooterAuthoring::SetState);
}

} // namespace Game
