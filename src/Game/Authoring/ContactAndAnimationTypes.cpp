#include "Game/Authoring/ContactAndAnimationTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Authoring/ArCollision2DProvider.h"
#include "Game/Authoring/ArTrigger2DProvider.h"
#include "Game/Authoring/BossAnimationsAuthoring.h"
#include "Game/Authoring/CheckpointAnimationAuthoring.h"
#include "Game/Authoring/CoinAnimationsAuthoring.h"
#include "Game/Authoring/EnemyAnimationsAuthoring.h"
#include "Game/Authoring/PlayerAnimationAuthoring.h"
#include "Game/Authoring/SpineEventActivateEndAuthoring.h"
#include "Game/Authoring/SpineEventAttackAuthoring.h"
#include "Game/Authoring/SpineEventAttackEndAuthoring.h"
#include "Game/Authoring/SpineEventCanDestroyAuthoring.h"
#include "Game/Authoring/TrampolineAnimationsAuthoring.h"
#include "Game/Authoring/TrapAnimationsAuthoring.h"

namespace Game {

namespace {

template <class T>
void RegisterView(const char* name) {
    Arvix::Core::RegisterTypeOnce<T>(name,
                                     [](engine::ClassBuilder<T>& type) { type.template Bases<Arvix::Core::ArView>(); });
    engine::ComponentRegistry::RegisterOnce<T>(name);
}

} // namespace

void RegisterContactAndAnimationTypes() {
    Arvix::ECS::RegisterECSTypes();
    RegisterView<ArCollision2DProvider>("ArCollision2DProvider");
    RegisterView<ArTrigger2DProvider>("ArTrigger2DProvider");
    engine::ComponentRegistry::RegisterOnce<PlayerAnimationAuthoring>("PlayerAnimationAuthoring");
    engine::ComponentRegistry::RegisterOnce<EnemyAnimationsAuthoring>("EnemyAnimationsAuthoring");
    engine::ComponentRegistry::RegisterOnce<BossAnimationsAuthoring>("BossAnimationsAuthoring");
    engine::ComponentRegistry::RegisterOnce<CoinAnimationsAuthoring>("CoinAnimationsAuthoring");
    engine::ComponentRegistry::RegisterOnce<CheckpointAnimationAuthoring>("CheckpointAnimationAuthoring");
    engine::ComponentRegistry::RegisterOnce<TrampolineAnimationsAuthoring>("TrampolineAnimationsAuthoring");
    engine::ComponentRegistry::RegisterOnce<TrapAnimationsAuthoring>("TrapAnimationsAuthoring");
    engine::ComponentRegistry::RegisterOnce<SpineEventAttackAuthoring>("SpineEventAttackAuthoring");
    engine::ComponentRegistry::RegisterOnce<SpineEventAttackEndAuthoring>("SpineEventAttackEndAuthoring");
    engine::ComponentRegistry::RegisterOnce<SpineEventActivateEndAuthoring>("SpineEventActivateEndAuthoring");
    engine::ComponentRegistry::RegisterOnce<SpineEventCanDestroyAuthoring>("SpineEventCanDestroyAuthoring");
}

} // namespace Game
