#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Flow/Blackboard.h"
#include "Engine/Flow/FlowGraph.h"
#include "Engine/Flow/FlowGraphAssets.h"
#include "Engine/Objects/Behaviour.h"

namespace engine {

// A component that runs a graph asset on its object, with its own blackboard. It never starts by
// itself: Start begins a fresh run (interrupting one in progress); asked while the owner is
// disabled or inactive, the run begins once it is enabled. Disabling a running owner stops the
// run, and enabling it again starts a fresh one, until Stop is called or a tree ends by itself.
// Destroying the owner stops the run for good. Runs are ticked at the flow-graph stage.
class GraphOwner : public Behaviour {
public:
    GraphOwner() = default;
    ~GraphOwner() override;

    // Authored: {"asset": "<id>"}, and the variables the graph starts with.
    FlowGraphRef graph;
    Blackboard blackboard;

    void Start();
    void Stop(bool success = true);
    void Pause();
    void Resume();
    // From Start until the run ends (a paused run is still running).
    bool IsRunning() const;
    bool IsPaused() const;
    // The current (or last) run; null before the first.
    FlowGraph* Graph() const { return _run.instance.get(); }
    // Runs this asset in place of `graph`.
    void SetGraphAsset(std::shared_ptr<const FlowGraphAsset> asset) { _asset = std::move(asset); }

    // Raised when a run ends: its result (false when interrupted by disabling or destroying).
    NotCopied<Event<bool>> finished;

    virtual FlowGraphKind Kind() const = 0;
    void RemapRefs(const RefRemap& remap) override { blackboard.RemapRefs(remap); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartNow();
    void ReleaseInstance();

    std::shared_ptr<const FlowGraphAsset> _asset;
    // A copy starts idle: it runs nothing of the original's until started.
    struct Run {
        std::unique_ptr<FlowGraph> instance;
        bool wanted = false; // Start was asked and no Stop or end came since
    };
    NotCopied<Run> _run;

    BOOST_DESCRIBE_CLASS(GraphOwner, (), (graph, blackboard), (), ())
};

} // namespace engine
