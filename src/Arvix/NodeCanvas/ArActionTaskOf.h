#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>

#include "Arvix/Core/IArContainer.h"
#include "Arvix/Core/IArInjectable.h"
#include "Arvix/NodeCanvas/ArTaskInjection.h"
#include "Engine/Flow/ActionTask.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeId.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::NodeCanvas {

// ArActionTask over an agent: the owner's first T, looked up before the injection.
// Tasks deriving from it call RegisterType once (before TaskFactory::Register) so that the
// container knows the chain to IArInjectable and the marked Init.
template <class T>
class ArActionTaskOf : public engine::ActionTaskOf<T>, public virtual Core::IArInjectable {
public:
    // Marked for injection.
    virtual void Init(Core::IArContainer* container) = 0;

    static void RegisterType(engine::TypeRegistry& registry) {
        if (registry.Find<ArActionTaskOf>()) return;
        engine::ClassBuilder<ArActionTaskOf> type(
            fmt::format("ArActionTaskOf<{}>", engine::TypeId::Of<T>().DebugName()));
        type.template Bases<engine::ActionTask, Core::IArInjectable>().Method("Init", &ArActionTaskOf::Init,
                                                                              engine::Access::Public);
        registry.Register(std::move(type).Build());
    }

protected:
    std::optional<std::string> OnInit() override { return detail::InjectTask(*this); }
};

} // namespace Arvix::NodeCanvas
