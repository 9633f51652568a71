#pragma once

#include <string>

#include <boost/describe/class.hpp>
#include <fmt/format.h>

#include "Arvix/Core/IArContainer.h"
#include "Arvix/NodeCanvas/ArActionTask.h"
#include "Arvix/NodeCanvas/TaskServices.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeId.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Game {

// What the on/off tasks share: one switch of one service, set to the task's value, succeeding at
// once. Registered with the type registry (RegisterType) before the tasks deriving from it, so
// that injection finds the chain.
template <class Service, void (Service::*Set)(bool)>
class ServiceSwitchTask : public Arvix::NodeCanvas::ArActionTask {
public:
    bool value = false;

    void Init(Arvix::Core::IArContainer* container) override {
        _service = Arvix::NodeCanvas::detail::RequireService<Service>(container, _serviceName);
    }
    std::string Info() const override {
        return fmt::format("<color=green>Set</color> {0} <color=yellow>{1}</color> State", _label, value);
    }

    static void RegisterType(engine::TypeRegistry& registry) {
        if (registry.Find<ServiceSwitchTask>()) return;
        engine::ClassBuilder<ServiceSwitchTask> type(
            fmt::format("ServiceSwitchTask<{}>", engine::TypeId::Of<Service>().DebugName()));
        registry.Register(std::move(type).Build());
    }

protected:
    // serviceName: as the container binds it, for the error when it is missing; label: the
    // switch's name in Info.
    ServiceSwitchTask(const char* serviceName, const char* label) : _serviceName(serviceName), _label(label) {}

    void OnExecute() override {
        (_service->*Set)(value);
        End(true);
    }

private:
    const char* _serviceName;
    const char* _label;
    Service* _service = nullptr;

    BOOST_DESCRIBE_CLASS(ServiceSwitchTask, (Arvix::NodeCanvas::ArActionTask), (value), (), ())
};

} // namespace Game
