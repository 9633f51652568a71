#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Core/ArView.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"

namespace Arvix::NodeCanvas {

// Runs the flow graphs of its object: once injected it starts every state-machine owner on the
// object, then every behaviour-tree owner, in component order; when destroyed it stops them
// the same way, as successes. One per object: a second one on the same object reports itself and
// leaves the owners alone, rather than restarting graphs the first one already runs.
class ArNodeCanvasOwnerView final : public engine::ComponentOf<ArNodeCanvasOwnerView, Core::ArView> {
public:
    ArNodeCanvasOwnerView() = default;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    // The first live view of this kind on the object is the one that drives the owners.
    bool DrivesOwners() const;

    // A copy starts its owners only once injected itself.
    struct Run {
        bool started = false;
    };
    engine::NotCopied<Run> _run;

    BOOST_DESCRIBE_CLASS(ArNodeCanvasOwnerView, (Core::ArView), (), (), ())
};

} // namespace Arvix::NodeCanvas
