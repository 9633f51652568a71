#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Arvix/Core/IArContainer.h"
#include "Engine/Reflection/TypeId.h"

namespace Arvix::NodeCanvas::detail {

// The service a task needs from the container. A missing one throws from the task's Init, so
// the graph reports it and fails the task instead of running it against null.
template <class T>
T* RequireService(Core::IArContainer* container, const char* name) {
    T* service = container ? container->Resolve<T>() : nullptr;
    if (!service) throw std::runtime_error(fmt::format("no {} is bound in the container", name));
    return service;
}

} // namespace Arvix::NodeCanvas::detail
