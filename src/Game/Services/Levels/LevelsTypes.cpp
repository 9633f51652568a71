#include "Game/Services/Levels/LevelsTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"
#include "Game/Services/Inventory/BagService.h"
#include "Game/Services/Inventory/InventoryService.h"
#include "Game/Services/Levels/LevelsService.h"
#include "Game/Services/ServicesTypes.h"

namespace Game {

void RegisterLevelsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    using Arvix::Core::RegisterTypeOnce;
    RegisterServicesTypes();

    static_assert(engine::JsonBindable<LevelsDatabase>, "the levels database must be readable from JSON");
    RegisterTypeOnce<LevelsDatabase>("LevelsDatabase", [](auto& type) { type.template Bases<engine::RootObject>(); });
    engine::Assets::RegisterClass<LevelsDatabase>("LevelsDatabase");

    // Bound under ILevelsService, it is also what the ads service reads the progress through.
    RegisterTypeOnce<ILevelsService>("ILevelsService",
                                     [](auto& type) { type.template Bases<ILevelCompletionSource>(); });
    RegisterTypeOnce<LevelsService>("LevelsService");
    RegisterTypeOnce<InventoryService>("InventoryService");
    RegisterTypeOnce<BagService>("BagService");
}

} // namespace Game
