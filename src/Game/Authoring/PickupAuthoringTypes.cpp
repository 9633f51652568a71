/*
 * Registers the converters for collectables, checkpoints, the finish, triggers and spawn points
 * with the component registry, so that scene files can name them.
 */
#include "Game/Authoring/PickupAuthoringTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/AppleAuthoring.h"
#include "Game/Authoring/CheckpointAnimationAuthoring.h"
#include "Game/Authoring/CheckpointAuthoring.h"
#include "Game/Authoring/CoinAnimationsAuthoring.h"
#include "Game/Authoring/CoinAuthoring.h"
#include "Game/Authoring/DynamicCoinGeneratorAuthoring.h"
#include "Game/Authoring/FinishAuthoring.h"
#include "Game/Authoring/HeartAuthoring.h"
#include "Game/Authoring/PickupAuthoring.h"
#include "Game/Authoring/SpawnPointAuthoring.h"
#include "Game/Authoring/TriggerReceiverAuthoring.h"
#include "Game/Authoring/TriggerSenderAuthoring.h"
#include "Game/Authoring/TutorialFinish_.h"

namespace Game {

void RegisterPickupAuthoringTypes() {
    // The name is a string of its own, so renaming the class does not change it. Scene files
    // depend on these strings, so change one only together with the scenes that use it.
    engine::ComponentRegistry::RegisterOnce<AppleAuthoring>("AppleAuthoring");
    engine::ComponentRegistry::RegisterOnce<CheckpointAuthoring>("CheckpointAuthoring");
    engine::ComponentRegistry::RegisterOnce<CoinAuthoring>("CoinAuthoring");
    engine::ComponentRegistry::RegisterOnce<DynamicCoinGeneratorAuthoring>("DynamicCoinGeneratorAuthoring");
    engine::ComponentRegistry::RegisterOnce<FinishAuthoring>("FinishAuthoring");
    engine::ComponentRegistry::RegisterOnce<HeartAuthoring>("HeartAuthoring");
    engine::ComponentRegistry::RegisterOnce<PickupAuthoring>("PickupAuthoring");
    engine::ComponentRegistry::RegisterOnce<SpawnPointAuthoring>("SpawnPointAuthoring");
    engine::ComponentRegistry::RegisterOnce<TriggerReceiverAuthoring>("TriggerReceiverAuthoring");
    engine::ComponentRegistry::RegisterOnce<TriggerSenderAuthoring>("TriggerSenderAuthoring");
    // The type lives in another namespace, which is not part of the registered name.
    engine::ComponentRegistry::RegisterOnce<Arvix::Generated::TutorialFinish_>("TutorialFinish_");
    // Shared with the other animated objects; whichever registration runs first wins.
    engine::ComponentRegistry::RegisterOnce<CoinAnimationsAuthoring>();
    // Like the call before it, this passes no name. Keep it in step with other places that
    // register the same type, since a later registration does not replace the first.
    engine::ComponentRegistry::RegisterOnce<CheckpointAnimationAuthoring>();
}

} // namespace Game
