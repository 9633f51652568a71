#include "Arvix/Tags/TagsTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Tags/ArTagsDatabase.h"
#include "Arvix/Tags/ArTagsService.h"
#include "Arvix/Types/TypesTypes.h"
#include "Engine/Scenes/Assets.h"

namespace Arvix::Tags {

void RegisterTagsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Core::RegisterCoreTypes();
    Types::RegisterTypesTypes();
    Core::RegisterTypeOnce<IArTagsService>("IArTagsService",
                                           [](auto& type) { type.template Bases<Core::IArService>(); });
    Core::RegisterTypeOnce<ArTagsService>("ArTagsService");
    Core::RegisterTypeOnce<ArTagsDatabase>("ArTagsDatabase");
    engine::Assets::RegisterClass<ArTagsDatabase>("ArTagsDatabase");
}

} // namespace Arvix::Tags
