#include "Game/Authoring/PickupAuthoringTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/AppleAuthoring.h"
#include "Game/Authoring/CheckpointAuthoring.h"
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

namespace {

template <class T>
void RegisterOnce(const char* name) {
    if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}

} // namespace

void RegisterPickupAuthoringTypes() {
    RegisterOnce<AppleAuthoring>("AppleAuthoring");
    RegisterOnce<CheckpointAuthoring>("CheckpointAuthoring");
    RegisterOnce<CoinAuthoring>("CoinAuthoring");
    RegisterOnce<DynamicCoinGeneratorAuthoring>("DynamicCoinGeneratorAuthoring");
    RegisterOnce<FinishAuthoring>("FinishAuthoring");
    RegisterOnce<HeartAuthoring>("HeartAuthoring");
    RegisterOnce<PickupAuthoring>("PickupAuthoring");
    RegisterOnce<SpawnPointAuthoring>("SpawnPointAuthoring");
    RegisterOnce<TriggerReceiverAuthoring>("TriggerReceiverAuthoring");
    RegisterOnce<TriggerSenderAuthoring>("TriggerSenderAuthoring");
    RegisterOnce<Arvix::Generated::TutorialFinish_>("TutorialFinish_");
}

} // namespace Game
