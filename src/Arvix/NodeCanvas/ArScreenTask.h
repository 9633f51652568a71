#pragma once

#include <boost/describe/class.hpp>
#include <fmt/format.h>

#include "Arvix/Core/IArContainer.h"
#include "Arvix/NodeCanvas/IdentifierParam.h"
#include "Arvix/NodeCanvas/TaskServices.h"
#include "Arvix/Types/ArScreen.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeId.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::NodeCanvas {

// What the screen tasks share over their kind of task (ArActionTask or ArConditionTask): the
// screen they name and the screens service, resolved when injected. Registered with the type
// registry (RegisterType) before the tasks deriving from it, so that injection finds the chain.
template <class Base>
class ArScreenTask : public Base {
public:
    void Init(Core::IArContainer* container) override {
        _uiService = detail::RequireService<UI::IArUIService>(container, "IArUIService");
    }

    static void RegisterType(engine::TypeRegistry& registry) {
        if (registry.Find<ArScreenTask>()) return;
        engine::ClassBuilder<ArScreenTask> type(
            fmt::format("ArScreenTask<{}>", engine::TypeId::Of<Base>().DebugName()));
        registry.Register(std::move(type).Build());
    }

protected:
    Types::ArScreen Screen() const { return IdentifierOf(_screen); }
    UI::ArScreenState ScreenState() const { return _uiService->GetScreenState(Screen()); }

    engine::BlackboardParam<Types::ArScreen> _screen;
    UI::IArUIService* _uiService = nullptr;

    BOOST_DESCRIBE_CLASS(ArScreenTask, (Base), (), (_screen), ())
};

} // namespace Arvix::NodeCanvas
