/*
 * Fills the type registry for the models, with the core types first and IBuildVersion ahead of
 * BuildModel, which names it as its base.
 */
#include "Game/Models/ModelsTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Engine/Reflection/RootObject.h"
#include "Game/Models/BuildModel.h"
#include "Game/Models/IBuildVersion.h"
#include "Game/Models/WorldModel.h"

namespace Game {

void RegisterModelsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested call returns at once; a registration that throws is
    // not tried again by a later call.
    done = true;
    Arvix::Core::RegisterCoreTypes();
    Arvix::Core::RegisterTypeOnce<IBuildVersion>("IBuildVersion",
                                                 [](auto& type) { type.template Bases<engine::RootObject>(); });
    Arvix::Core::RegisterAssetTypeOnce<BuildModel>("BuildModel",
                                                   [](auto& type) { type.template Bases<IBuildVersion>(); });
    Arvix::Core::RegisterTypeOnce<WorldModel>("WorldModel",
                                              [](auto& type) { type.template Bases<engine::RootObject>(); });
}

} // namespace Game
