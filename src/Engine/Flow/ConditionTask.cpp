/*
 * Answers a condition from a pending yield or from OnEvaluate, and calls the enable and disable
 * hooks only when `_enabled` really changes.
 */
#include "Engine/Flow/ConditionTask.h"

#include "Engine/Flow/FlowGraph.h"

namespace engine {

bool ConditionTask::Check() {
    if (InitFailed()) return false;
    if (_yield) {
        const bool value = *_yield;
        // Yielded in tick 5, the deadline is 6: a Check in tick 6 takes the value, one in tick 7
        // drops it and evaluates.
        const bool fresh = !graph() || graph()->TickCount() <= _yieldDeadline;
        _yield.reset();
        if (fresh) return value;
    }
    bool result = false;
    if (!Guard("OnEvaluate", [&] { result = OnEvaluate(); })) return false;
    return result;
}

void ConditionTask::YieldOnce(bool value) {
    _yield = value;
    _yieldDeadline = (graph() ? graph()->TickCount() : 0) + 1;
}

void ConditionTask::Enable() {
    if (_enabled || InitFailed()) return;
    _enabled = true;
    Guard("OnEnable", [&] { OnEnable(); });
}

void ConditionTask::Disable() {
    if (!_enabled) return;
    _enabled = false;
    Guard("OnDisable", [&] { OnDisable(); });
}

} // namespace engine
