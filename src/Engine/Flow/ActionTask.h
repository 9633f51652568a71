#pragma once

#include "Engine/Flow/AgentBinding.h"
#include "Engine/Flow/Task.h"

namespace engine {

// A task that does something over time. It runs from OnExecute until End is called, with
// OnUpdate once per graph tick in between; OnStop follows every run, with interrupted = true
// when the graph moved on (or stopped) before the action ended.
class ActionTask : public Task {
public:
    enum class Status { Idle, Running, Success, Failure };

    Status status() const { return _status; }
    bool IsRunning() const { return _status == Status::Running; }

    // Ends the running action; inside OnExecute or OnUpdate it takes effect when the hook returns.
    // Ignored when the action is not running.
    void End(bool success);

    // Callbacks that belong to this run: closed when the run ends or is interrupted, so a late
    // callback of an earlier run cannot end a later one.
    TaskScope& RunScope() { return _runScope; }

protected:
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnStop(bool interrupted) { (void)interrupted; }
    virtual void OnPause() {}

private:
    friend class StateMachine;
    friend class BehaviourTree;
    friend class FlowGraph;
    Status Execute();
    Status Update();
    void Interrupt();
    void Pause();
    template <class F>
    void RunHook(std::string_view hook, F&& fn);
    void Finish();

    Status _status = Status::Idle;
    TaskScope _runScope;
    int _hookDepth = 0;
    bool _finishPending = false;
};

// An action on an agent (see AgentBinding).
template <class T>
class ActionTaskOf : public AgentBinding<ActionTask, T> {};

} // namespace engine
