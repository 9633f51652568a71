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

namespace {

template <class T>
void RegisterOnce(const char* name) {
    if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}

} // namespace

void RegisterEnemyAuthoringTypes() {
    RegisterOnce<EnemyAuthoring>("EnemyAuthoring");
    RegisterOnce<EnemyFlagsAuthoring>("EnemyFlagsAuthoring");
    RegisterOnce<EnemyMovementAuthoring>("EnemyMovementAuthoring");
    RegisterOnce<EnemyMovementBorderAuthoring>("EnemyMovementBorderAuthoring");
    RegisterOnce<EnemyCanJumpAuthoring>("EnemyCanJumpAuthoring");
    RegisterOnce<EnemyJumpAuthoring>("EnemyJumpAuthoring");
    RegisterOnce<EnemyVisionAreaAuthoring>("EnemyVisionAreaAuthoring");
    RegisterOnce<EnemyReactionGunAuthoring>("EnemyReactionGunAuthoring");
    RegisterOnce<EnemyReactionMeleeAuthoring>("EnemyReactionMeleeAuthoring");
    RegisterOnce<EnemyShockAuthoring>("EnemyShockAuthoring");
    RegisterOnce<TransparentForEnemyAuthoring>("TransparentForEnemyAuthoring");
    RegisterOnce<BossAuthoring>("BossAuthoring");
    RegisterOnce<BossMovementAuthoring>("BossMovementAuthoring");
    RegisterOnce<BossDeathZoneAuthoring>("BossDeathZoneAuthoring");
    RegisterOnce<ShooterAuthoring>("ShooterAuthoring");
    RegisterOnce<BulletAuthoring>("BulletAuthoring");
    RegisterOnce<PushEffectAuthoring>("PushEffectAuthoring");
    // Shared with the other animated objects; whichever registration runs first wins.
    RegisterOnce<EnemyAnimationsAuthoring>("EnemyAnimationsAuthoring");
    RegisterOnce<BossAnimationsAuthoring>("BossAnimationsAuthoring");
    RegisterOnce<SpineEventAttackAuthoring>("SpineEventAttackAuthoring");
    RegisterOnce<SpineEventAttackEndAuthoring>("SpineEventAttackEndAuthoring");
    RegisterOnce<SpineEventCanDestroyAuthoring>("SpineEventCanDestroyAuthoring");
    RegisterOnce<SpineEventActivateEndAuthoring>("SpineEventActivateEndAuthoring");

    engine::SceneCallbackRegistry::Register<BossMovementAuthoring>("SetMoveState", &BossMovementAuthoring::SetMoveState);
    engine::SceneCallbackRegistry::Register<ShooterAuthoring>("SetState", &ShooterAuthoring::SetState);
}

} // namespace Game
