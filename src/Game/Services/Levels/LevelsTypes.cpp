/*
 * Fills the global type registry with the level, inventory and bag services, and the task factory
 * with the flow-graph tasks that drive the levels service. A single run-once function does both,
 * working from the general services through the database and the level services to the tasks. The
 * registered tasks later look the service up in the container by the name "ILevelsService".
 */
#include "Game/Services/Levels/LevelsTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Engine/Flow/TaskFactory.h"
#include "Engine/Reflection/RootObject.h"
#include "Game/Services/Inventory/BagService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/LevelsService.h"
#include "Game/Services/Levels/NodeCanvas/LevelCompletedConditionTask.h"
#include "Game/Services/Levels/NodeCanvas/LevelUnloadConditionTask.h"
#include "Game/Services/Levels/NodeCanvas/LoadLevelActionTask.h"
#include "Game/Services/Levels/NodeCanvas/RestartLevelActionTask.h"
#include "Game/Services/Levels/NodeCanvas/RestartSubLevelActionTask.h"
#include "Game/Services/Levels/NodeCanvas/UnloadActiveLevelActionTask.h"
#include "Game/Services/Levels/NodeCanvas/UnlockNextLevelActionTask.h"
#include "Game/Services/ServicesTypes.h"

namespace Game {
namespace {

template <class T>
void RegisterTask(const char* name) {
    // The name is the key: one the factory already knows keeps its first registration, and the
    // later type is not added.
    if (!engine::TaskFactory::Find(name)) engine::TaskFactory::Register<T>(name);
}

} // namespace

void RegisterLevelsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made again from inside it returns at once.
    done = true;
    using Arvix::Core::RegisterTypeOnce;
    // This registers ILevelCompletionSource, which ILevelsService names as its base below, so the
    // base is known before the type built on it.
    RegisterServicesTypes();

    // A database that JSON cannot bind stops the build here instead of failing when the asset is
    // read.
    static_assert(engine::JsonBindable<LevelsDatabase>, "the levels database must be readable from JSON");
    Arvix::Core::RegisterAssetTypeOnce<LevelsDatabase>("LevelsDatabase",
                                                       [](auto& type) { type.template Bases<engine::RootObject>(); });

    // Bound under ILevelsService, it is also what the ads service reads the progress through.
    RegisterTypeOnce<ILevelsService>("ILevelsService",
                                     [](auto& type) { type.template Bases<ILevelCompletionSource>(); });
    // LevelsService lists its bases and members in its own static Reflect, so no describing lambda
    // is passed.
    RegisterTypeOnce<LevelsService>("LevelsService");
    RegisterTypeOnce<InventoryService>("InventoryService");
    RegisterTypeOnce<BagService>("BagService");

    // The tasks that let the screen and level flow graphs drive the levels service.
    RegisterTask<LevelCompletedConditionTask>("LevelCompletedConditionTask");
    RegisterTask<LevelUnloadConditionTask>("LevelUnloadConditionTask");
    RegisterTask<LoadLevelActionTask>("LoadLevelActionTask");
    RegisterTask<RestartLevelActionTask>("RestartLevelActionTask");
    RegisterTask<RestartSubLevelActionTask>("RestartSubLevelActionTask");
    RegisterTask<UnloadActiveLevelActionTask>("UnloadActiveLevelActionTask");
    RegisterTask<UnlockNextLevelActionTask>("UnlockNextLevelActionTask");
}

} // namespace Game
