/*
 * Ties scene type names to the player's converter classes and to the two camera reference
 * converters. It is one flat list of RegisterOnce calls, and the repeat guard sits in each call
 * rather than in a flag here, so types that appear in other lists can be named here as well.
 */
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

void RegisterPlayerAuthoringTypes() {
    // The string repeats what the class returns from TypeName(), so a rename has to change both
    // places.
    engine::ComponentRegistry::RegisterOnce<PlayerAuthoring>("PlayerAuthoring");
    engine::ComponentRegistry::RegisterOnce<PlayerLandedStopEffectAuthoring>("PlayerLandedStopEffectAuthoring");
    engine::ComponentRegistry::RegisterOnce<PlayerStuckHelpEffectAuthoring>("PlayerStuckHelpEffectAuthoring");
    engine::ComponentRegistry::RegisterOnce<UnlandedSlowdownEffectAuthoring>("UnlandedSlowdownEffectAuthoring");
    engine::ComponentRegistry::RegisterOnce<FreezeRotationEffectAuthoring>("FreezeRotationEffectAuthoring");
    engine::ComponentRegistry::RegisterOnce<FrictionEffectAuthoring>("FrictionEffectAuthoring");
    engine::ComponentRegistry::RegisterOnce<JumpAttackAuthoring>("JumpAttackAuthoring");
    engine::ComponentRegistry::RegisterOnce<VelocityJumpEffectSettingsAuthoring>("VelocityJumpEffectSettingsAuthoring");
    // Also registered with the other animation converters; whichever runs first wins.
    engine::ComponentRegistry::RegisterOnce<PlayerAnimationAuthoring>();
    // The calls without a string are for the types that declare RegisteredName. Several lists
    // register them, and keeping the name in the class stops those lists from drifting apart.
    engine::ComponentRegistry::RegisterOnce<ProCamera2DAuthoring>();
    engine::ComponentRegistry::RegisterOnce<ProCamera2DRailsAuthoring>();
}

} // namespace Game
