#include "Game/Authoring/PlayerAuthoringTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/FreezeRotationEffectAuthoring.h"
#include "Game/Authoring/FrictionEffectAuthoring.h"
#include "Game/Authoring/JumpAttackAuthoring.h"
#include "Game/Authoring/PlayerAnimationAuthoring.h"
#include "Game/Authoring/PlayerAuthoring.h"
#include "Game/Authoring/PlayerLandedStopEffectAuthoring.h"
#include "Game/Authoring/PlayerStuckHelpEffectAuthoring.h"
#include "Game/Authoring/ProCamera2DAuthoring.h"
#include "Game/Authoring/ProCamera2DRailsAuthoring.h"
#include "Game/Authoring/UnlandedSlowdownEffectAuthoring.h"
#include "Game/Authoring/VelocityJumpEffectSettingsAuthoring.h"

namespace Game {

namespace {

template <class T>
void RegisterOnce(const char* name) {
    if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}

} // namespace

void RegisterPlayerAuthoringTypes() {
    RegisterOnce<PlayerAuthoring>("PlayerAuthoring");
    RegisterOnce<PlayerLandedStopEffectAuthoring>("PlayerLandedStopEffectAuthoring");
    RegisterOnce<PlayerStuckHelpEffectAuthoring>("PlayerStuckHelpEffectAuthoring");
    RegisterOnce<UnlandedSlowdownEffectAuthoring>("UnlandedSlowdownEffectAuthoring");
    RegisterOnce<FreezeRotationEffectAuthoring>("FreezeRotationEffectAuthoring");
    RegisterOnce<FrictionEffectAuthoring>("FrictionEffectAuthoring");
    RegisterOnce<JumpAttackAuthoring>("JumpAttackAuthoring");
    RegisterOnce<VelocityJumpEffectSettingsAuthoring>("VelocityJumpEffectSettingsAuthoring");
    // Also registered with the other animation converters; whichever runs first wins.
    RegisterOnce<PlayerAnimationAuthoring>("PlayerAnimationAuthoring");
    RegisterOnce<ProCamera2DAuthoring>("ProCamera2DAuthoring");
    RegisterOnce<ProCamera2DRailsAuthoring>("ProCamera2DRailsAuthoring");
}

} // namespace Game
