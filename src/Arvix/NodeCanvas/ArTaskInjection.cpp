/*
 * Hands a task to the running context's container; an empty result means that injection was
 * carried out, a text that no container exists.
 */
#include "Arvix/NodeCanvas/ArTaskInjection.h"

#include "Arvix/Core/ArContextRoot.h"

namespace Arvix::NodeCanvas::detail {

std::optional<std::string> InjectTask(engine::RootObject& task) {
    Core::IArContainer* container = Core::ArContextRoot::Container();
    if (!container) return std::string("no context root has created a container; the task cannot be injected");
    container->Inject(&task);
    return std::nullopt;
}

} // namespace Arvix::NodeCanvas::detail
