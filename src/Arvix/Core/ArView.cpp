/*
 * Drives a view's start-up through injection. RegisterType marks the _container field and the
 * _inject method; the container writes fields before it invokes methods, so Container() already
 * answers when _inject runs Init. PostInit is then scheduled separately, and OnFirstFrame asks for
 * injection only if none has happened yet.
 */
#include "Arvix/Core/ArView.h"

#include <exception>

#include "Arvix/Core/ArContextRoot.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/AsyncOperation.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/TypeId.h"

namespace Arvix::Core {
namespace {

std::string Describe(const ArView& view, const char* step) {
    const engine::GameObject* object = view.gameObject();
    return fmt::format("{} on '{}' in {}", engine::TypeId::OfObject(view).DebugName(),
                       object ? object->name() : std::string("?"), step);
}

} // namespace

void ArView::RegisterType(engine::TypeRegistry& registry) {
    engine::ClassBuilder<ArView> builder("ArView");
    builder.Bases<IArInjectable>().Field("_container", &ArView::_container, engine::Access::Private);
    engine::ClassInfo info = std::move(builder).Build();
    // Added by hand: the builder's invoker does not compile warning-free for a method without
    // parameters.
    info.methods.push_back({"_inject",
                            engine::Access::Private,
                            {},
                            engine::TypeId::Of<ArView>(),
                            [](void* object, std::span<void* const>) { static_cast<ArView*>(object)->_inject(); }});
    registry.Register(std::move(info));
}

void ArView::OnCreate() { PreInit(); }

void ArView::OnFirstFrame() {
    // ArInstantiate may have injected the view already, and a second injection would run Init and
    // PostInit again.
    if (_container) return;
    IArContainer* container = ArContextRoot::Container();
    if (!container) {
        engine::Log::Error("{}: no context root has created a container yet; the view is not injected",
                           Describe(*this, "OnFirstFrame"));
        return;
    }
    // The container is bound under IArContainer, so this call resolves that type to the container,
    // stores it in _container and then invokes _inject.
    container->Inject(this);
}

void ArView::_inject() {
    try {
        Init();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, Describe(*this, "Init"));
        return;
    }
    // Holds a Ref instead of the bare pointer because the view may be gone when the callback runs;
    // get() is then null, and IsDestroying rejects a view whose destruction has begun.
    engine::AsyncScheduler::Schedule([self = engine::Ref<ArView>(this)] {
        ArView* view = self.get();
        if (!view || view->IsDestroying()) return;
        try {
            view->PostInit();
        } catch (const std::exception& error) {
            engine::Log::Exception(error, Describe(*view, "PostInit"));
        }
    });
}

} // namespace Arvix::Core
