/*
 * Fills the component registry from one function: the ECS types first, then two contact providers
 * declared as views, then the animation and spine event converters. The providers go through a
 * local helper that also states their base class; the converters go to the registry directly.
 */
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

// The callback names ArView as a base of T, which the plain RegisterOnce calls further down do not
// do for their types.
template <class T>
void RegisterView(const char* name) {
    Arvix::Core::RegisterComponentTypeOnce<T>(name, [](engine::ClassBuilder<T>& type) {
        // The template keyword is needed because the builder's type depends on T; without it the
        // angle bracket would parse as less-than.
        type.template Bases<Arvix::Core::ArView>();
    });
}

} // namespace

void RegisterContactAndAnimationTypes() {
    Arvix::ECS::RegisterECSTypes();
    RegisterView<ArCollision2DProvider>("ArCollision2DProvider");
    RegisterView<ArTrigger2DProvider>("ArTrigger2DProvider");
    engine::ComponentRegistry::RegisterOnce<PlayerAnimationAuthoring>();
    engine::ComponentRegistry::RegisterOnce<EnemyAnimationsAuthoring>();
    engine::ComponentRegistry::RegisterOnce<BossAnimationsAuthoring>();
    engine::ComponentRegistry::RegisterOnce<CoinAnimationsAuthoring>();
    engine::ComponentRegistry::RegisterOnce<CheckpointAnimationAuthoring>();
    engine::ComponentRegistry::RegisterOnce<TrampolineAnimationsAuthoring>();
    engine::ComponentRegistry::RegisterOnce<TrapAnimationsAuthoring>();
    // RegisterEnemyAuthoringTypes lists these four spine event converters too, so they need the
    // register-once form.
    engine::ComponentRegistry::RegisterOnce<SpineEventAttackAuthoring>();
    engine::ComponentRegistry::RegisterOnce<SpineEventAttackEndAuthoring>();
    engine::ComponentRegistry::RegisterOnce<SpineEventActivateEndAuthoring>();
    engine::ComponentRegistry::RegisterOnce<SpineEventCanDestroyAuthoring>();
}

} // namespace Game
