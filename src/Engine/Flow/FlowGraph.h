#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Flow/FlowGraphAsset.h"
#include "Engine/Flow/Task.h"
#include "Engine/Objects/Ref.h"

namespace engine {

class Blackboard;
class GraphOwner;

// One run of a graph asset, with its own tasks. Start puts it on the flow-graph tick; the first
// tick runs every task's OnInit (in document order) and enters the graph, each later tick
// advances it. A run ends when it is stopped or, for a behaviour tree, when the root ends; at
// the end running actions are interrupted, conditions disabled and every task scope closed.
// An instance runs once: owners build a new one for every start.
class FlowGraph {
public:
    virtual ~FlowGraph();
    FlowGraph(const FlowGraph&) = delete;
    FlowGraph& operator=(const FlowGraph&) = delete;

    // Builds the graph's tasks; the asset's blackboard defaults are added to `blackboard` first
    // (variables it already has are kept). `owner` may be null.
    static std::unique_ptr<FlowGraph> Create(std::shared_ptr<const FlowGraphAsset> asset, GraphOwner* owner,
                                             Blackboard& blackboard);

    const FlowGraphAsset& asset() const { return *_asset; }
    const std::string& Name() const { return _asset->name(); }
    FlowGraphKind Kind() const { return _asset->kind(); }
    GraphOwner* owner() const;
    Blackboard& blackboard() const { return *_blackboard; }
    // In document order.
    const std::vector<std::unique_ptr<Task>>& Tasks() const { return _tasks; }

    bool IsRunning() const { return _running; }
    bool IsPaused() const { return _paused; }
    bool HasRun() const { return _started; }
    // Ticks of this run so far, counting the one in progress.
    std::uint64_t TickCount() const { return _ticks; }
    // True while a hook of one of its tasks is running.
    bool InHook() const { return _hookDepth > 0; }

    // Ignored (with a log line) for an instance that already ran.
    void Start();
    void Stop(bool success);
    // Running actions get OnPause; the graph is not ticked until Resume.
    void Pause();
    void Resume();
    // The flow-graph stage calls this once per frame for every running graph.
    void Tick();

    // Called once when the run ends: its result, and whether the graph ended by itself.
    std::function<void(bool success, bool ended)> onStopped;

    // "Flow graph 'Intro' (content/graphs/intro.json)", for messages.
    std::string Describe() const;

protected:
    FlowGraph(std::shared_ptr<const FlowGraphAsset> asset, GraphOwner* owner, Blackboard& blackboard);

    Task* MakeTask(const FlowGraphAsset::TaskSpec& spec, std::string location);

    // First tick, after every task was initialised.
    virtual void BeginRun() = 0;
    virtual void TickRun() = 0;
    // Interrupts the running actions and disables the enabled conditions.
    virtual void InterruptRun() = 0;
    virtual void PauseRun() = 0;
    // The graph ended by itself.
    void EndRun(bool success);

private:
    friend class Task;
    void Teardown(bool success, bool ended);

    std::shared_ptr<const FlowGraphAsset> _asset;
    Ref<GraphOwner> _owner;
    Blackboard* _blackboard;
    std::vector<std::unique_ptr<Task>> _tasks;
    std::uint64_t _ticks = 0;
    int _hookDepth = 0;
    bool _started = false;
    bool _running = false;
    bool _begun = false;
    bool _paused = false;
};

} // namespace engine
