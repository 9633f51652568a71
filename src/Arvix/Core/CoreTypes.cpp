/*
 * Fills the global type registry with the core package's interfaces and classes, base before
 * derived, through guarded calls that make a repeated run harmless.
 */
#include "Arvix/Core/CoreTypes.h"

#include "Arvix/Core/ArContainer.h"
#include "Arvix/Core/ArView.h"
#include "Arvix/Core/IArContainer.h"
#include "Arvix/Core/IArInjectable.h"
#include "Arvix/Core/IArProvider.h"
#include "Arvix/Core/IArService.h"

namespace Arvix::Core {

void RegisterCoreTypes() {
    using engine::ClassBuilder;
    using engine::RootObject;
    // IArInjectable comes first because the service and provider interfaces name it as their base;
    // IArContainer hangs directly off RootObject, so it is not injectable itself.
    RegisterTypeOnce<IArInjectable>("IArInjectable", [](ClassBuilder<IArInjectable>& t) { t.Bases<RootObject>(); });
    RegisterTypeOnce<IArService>("IArService", [](ClassBuilder<IArService>& t) { t.Bases<IArInjectable>(); });
    RegisterTypeOnce<IArProvider>("IArProvider", [](ClassBuilder<IArProvider>& t) { t.Bases<IArInjectable>(); });
    RegisterTypeOnce<IArContainer>("IArContainer", [](ClassBuilder<IArContainer>& t) { t.Bases<RootObject>(); });
    RegisterTypeOnce<ArContainer>("ArContainer", [](ClassBuilder<ArContainer>& t) { t.Bases<IArContainer>(); });
    // ArView registers itself and bypasses RegisterTypeOnce, so the check for an earlier
    // registration is made here.
    if (!engine::TypeRegistry::Global().Find<ArView>()) ArView::RegisterType(engine::TypeRegistry::Global());
}

} // namespace Arvix::Core
