#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Flow/AgentBinding.h"
#include "Engine/Flow/Task.h"

namespace engine {

// A task that answers true or false whenever its graph checks it. In a state machine it is
// enabled while its state is active; in a behaviour tree while the tree runs.
class ConditionTask : public Task {
public:
    // The answer: a pending yield if there is one, else OnEvaluate. False when the task failed.
    bool Check();
    // Makes the next Check answer `value` in place of OnEvaluate, once. The yield is dropped when
    // no Check came by the end of the graph's next tick.
    void YieldOnce(bool value);
    bool IsEnabled() const { return _enabled; }

protected:
    virtual bool OnEvaluate() { return false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    friend class StateMachine;
    friend class BehaviourTree;
    friend class FlowGraph;
    void Enable();
    void Disable();

    std::optional<bool> _yield;
    std::uint64_t _yieldDeadline = 0;
    bool _enabled = false;
};

// A condition on an agent (see AgentBinding).
template <class T>
class ConditionTaskOf : public AgentBinding<ConditionTask, T> {};

} // namespace engine
