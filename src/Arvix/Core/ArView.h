#pragma once

#include "Arvix/Core/IArContainer.h"
#include "Arvix/Core/IArInjectable.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Behaviour.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::Core {

// Base of every view: a behaviour with three hooks.
//   PreInit   when the object is created
//   Init      when the view is injected: before its first frame through the context root's
//             container, or earlier when someone injects it (ArInstantiate)
//   PostInit  one frame after Init; dropped when the view is destroyed first
// A failure in Init or PostInit is logged and ends that view's start-up; it never reaches the
// injector. Derived classes register with the type registry with ArView among their bases, and
// derive through engine::ComponentOf<Derived, ArView> (or from a view class that does). Overrides of
// OnCreate or OnFirstFrame must call the base.
class ArView : public engine::Behaviour, public virtual IArInjectable {
public:
    // Registers ArView with its marked members (the container field, then _inject).
    static void RegisterType(engine::TypeRegistry& registry);

    // The container that injected the view; null until then.
    IArContainer* Container() const { return _container; }

protected:
    ArView() = default;
    ArView(const ArView&) = default;

    virtual void PreInit() {}
    virtual void Init() {}
    virtual void PostInit() {}

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    // Marked: filled with the container by injection; doubles as the injected flag, so a copy
    // starts uninjected, like any new view.
    engine::NotCopied<IArContainer*> _container;
    // Marked: Init now, PostInit at the next frame.
    void _inject();
};

} // namespace Arvix::Core
