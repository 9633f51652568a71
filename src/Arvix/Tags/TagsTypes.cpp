/*
 * Registers the tags service, its interface and the tags database, after the core and identifier
 * types.
 */
#include "Arvix/Tags/TagsTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Tags/ArTagsDatabase.h"
#include "Arvix/Tags/ArTagsService.h"
#include "Arvix/Types/TypesTypes.h"

namespace Arvix::Tags {

void RegisterTagsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Core::RegisterCoreTypes();
    Types::RegisterTypesTypes();
    // The interface has no Reflect of its own, so its base is named here; ArTagsService names its
    // base in Reflect.
    Core::RegisterTypeOnce<IArTagsService>("IArTagsService",
                                           [](auto& type) { type.template Bases<Core::IArService>(); });
    Core::RegisterTypeOnce<ArTagsService>("ArTagsService");
    Core::RegisterAssetTypeOnce<ArTagsDatabase>("ArTagsDatabase");
}

} // namespace Arvix::Tags
