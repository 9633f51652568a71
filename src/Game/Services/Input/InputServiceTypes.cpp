/*
 * Describes the input interface and its implementation to the type registry, each with its direct
 * base, after the core types have been registered.
 */
#include "Game/Services/Input/InputServiceTypes.h"

#include "Arvix/Core/CoreTypes.h"
#include "Arvix/Core/IArService.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Services/Input/InputService.h"

namespace Game {

void RegisterInputServiceTypes() {
    using engine::ClassBuilder;
    Arvix::Core::RegisterCoreTypes();
    Arvix::Core::RegisterTypeOnce<IInputService>("IInputService", [](ClassBuilder<IInputService>& t) {
        t.Bases<Arvix::Core::IArService>();
    });
    // Comes after IInputService so that the base named here is already registered.
    Arvix::Core::RegisterTypeOnce<InputService>("InputService",
                                                [](ClassBuilder<InputService>& t) { t.Bases<IInputService>(); });
}

} // namespace Game
