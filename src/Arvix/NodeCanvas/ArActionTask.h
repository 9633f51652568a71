#pragma once

#include <optional>
#include <string>

#include "Arvix/Core/IArContainer.h"
#include "Arvix/Core/IArInjectable.h"
#include "Engine/Flow/ActionTask.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::NodeCanvas {

// Base of the framework's action tasks: when its graph initialises it, the task is injected with
// the context's container, whose marked Init hands it the container to resolve its services
// from. Overrides of OnInit call this one first and keep its error.
class ArActionTask : public engine::ActionTask, public virtual Core::IArInjectable {
public:
    // Marked for injection.
    virtual void Init(Core::IArContainer* container) = 0;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    std::optional<std::string> OnInit() override;
};

} // namespace Arvix::NodeCanvas
