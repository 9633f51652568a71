/*
 * Enters three UI classes in the type registry under their unqualified names; only the interface
 * states a base here, and the two prerequisite registrations run first on every call.
 */
#include "Arvix/UI/UITypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArService.h"
#include "Arvix/Types/TypesTypes.h"
#include "Arvix/UI/ArScreenView.h"
#include "Arvix/UI/ArUIService.h"
#include "Arvix/UI/IArUIService.h"

namespace Arvix::UI {

void RegisterUITypes() {
    Core::RegisterCoreTypes();
    Types::RegisterTypesTypes();
    Core::RegisterTypeOnce<IArUIService>("IArUIService", [](auto& type) { type.template Bases<Core::IArService>(); });
    Core::RegisterTypeOnce<ArUIService>("ArUIService");
    Core::RegisterTypeOnce<ArScreenView>("ArScreenView");
}

} // namespace Arvix::UI
