#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArContainer.h"
#include "Arvix/Core/IArContainer.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Behaviour.h"

namespace Arvix::Core {

// Base of a scene's context root. At creation it decides the debug switch, creates the container
// (which becomes the global one), then runs PreInit, Setup and the injection of every binding;
// before its first frame it runs Init. A failure in one of these steps is logged by the engine and
// the later steps do not run.
//
// The root owns its container; derived roots own the services they bind. When the root that
// created the global container is destroyed, the global container becomes null again rather than
// outliving the services it refers to.
class ArContextRoot : public engine::Behaviour {
public:
    // The container of the running context; null before the first context root is created.
    static IArContainer* Container();

    // Inside the editor the switch is the authored flag; elsewhere it is the development-build flag.
    static bool DebugFlag(bool inEditor, bool developmentBuild, bool authoredDebug);

    // Authored: the debug switch used inside the editor.
    bool _debug = false;

protected:
    ArContextRoot() = default;
    ~ArContextRoot() override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Engine and platform settings.
    virtual void PreInit() = 0;
    // Binds everything.
    virtual void Setup(ArContainer& container) = 0;
    // Start-up work before the first frame.
    virtual void Init(IArContainer& container) = 0;

private:
    // A copy makes its own container when it is created.
    engine::NotCopied<std::unique_ptr<ArContainer>> _ownContainer;

    BOOST_DESCRIBE_CLASS(ArContextRoot, (), (_debug), (), ())
};

} // namespace Arvix::Core
