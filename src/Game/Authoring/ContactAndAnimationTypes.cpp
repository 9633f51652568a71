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
void RegisterComponent(const char* name) {
    if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}

template <class T>
void RegisterView(const char* name) {
    Arvix::Core::RegisterTypeOnce<T>(name, [](engine::ClassBuilder<T>& type) { type.template Bases<Arvix::Core::ArView>(); });
    RegisterComponent<T>(name);
}

} // namespace

void RegisterContactAndAnimationTypes() {
    Arvix::ECS::RegisterECSTypes();
    RegisterView<ArCollision2DProvider>("ArCollision2DProvider");
    RegisterView<ArTrigger2DProvider>("ArTrigger2DProvider");
    RegisterComponent<PlayerAnimationAuthoring>("PlayerAnimationAuthoring");
    RegisterComponent<EnemyAnimationsAuthoring>("EnemyAnimationsAuthoring");
    RegisterComponent<BossAnimationsAuthoring>("BossAnimationsAuthoring");
    RegisterComponent<CoinAnimationsAuthoring>("CoinAnimationsAuthoring");
    RegisterComponent<CheckpointAnimationAuthoring>("CheckpointAnimationAuthoring");
    RegisterComponent<TrampolineAnimationsAuthoring>("TrampolineAnimationsAuthoring");
    RegisterComponent<TrapAnimationsAuthoring>("TrapAnimationsAuthoring");
    RegisterComponent<SpineEventAttackAuthoring>("SpineEventAttackAuthoring");
    RegisterComponent<SpineEventAttackEndAuthoring>("SpineEventAttackEndAuthoring");
    RegisterComponent<SpineEventActivateEndAuthoring>("SpineEventActivateEndAuthoring");
    RegisterComponent<SpineEventCanDestroyAuthoring>("SpineEventCanDestroyAuthoring");
}

} // namespace Game
