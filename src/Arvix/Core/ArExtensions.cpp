/*
 * Finishes the copy-and-inject calls by fetching the context root's container and passing the new
 * copy to its Inject. A component copy is injected alone, while a scene-object copy has its
 * hierarchy walked.
 */
#include "Arvix/Core/ArExtensions.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeId.h"

namespace Arvix::Core {
namespace {

IArContainer* ContainerFor(const engine::GameObject& copy) {
    IArContainer* container = ArContextRoot::Container();
    if (!container)
        engine::Log::Error("ArInstantiate: no context root has created a container yet; the copy '{}' is not injected",
                           copy.name());
    return container;
}

} // namespace

void ArExtensions::InjectComponent(engine::Component* copy, engine::RootObject* target) {
    // Looked up before target is tested, so a missing container is logged even for a copy that is
    // not a RootObject.
    IArContainer* container = ContainerFor(*copy->gameObject());
    // Non-injectable components are left alone by the container itself.
    if (container && target) container->Inject(target);
}

engine::GameObject* ArExtensions::ArInstantiate(const engine::GameObject* original, const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
    engine::GameObject* copy = engine::Instantiate(original, position, rotation);
    if (!copy) return nullptr;
    if (IArContainer* container = ContainerFor(*copy)) container->Inject(copy, false);
    return copy;
}

} // namespace Arvix::Core
