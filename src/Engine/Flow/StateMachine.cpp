/*
 * Builds its states from the asset once, then runs one of them at a time. BeginRun enters the
 * start state, and each TickRun either moves on through Exit and Enter or lets RunActions carry
 * the actions further. Conditions and actions can stop the run from inside a call, so Enter,
 * TickRun and RunActions check for that before they go on.
 */
#include "Engine/Flow/StateMachine.h"

#include <fmt/format.h>

namespace engine {

StateMachine::StateMachine(std::shared_ptr<const FlowGraphAsset> asset, GraphOwner* owner, Blackboard& blackboard)
    : FlowGraph(std::move(asset), owner, blackboard) {
    // The constructor's parameter hides asset() and is already moved from, hence this->. The spec
    // pointers refer into the asset, which must outlive the states.
    for (const auto& spec : this->asset().states()) {
        State state;
        state.spec = &spec;
        for (const auto& action : spec.actions) {
            state.actions.push_back(
                static_cast<ActionTask*>(MakeTask(action, fmt::format("state '{}', action {} ({})", spec.name,
                                                                      action.type->name, action.path))));
        }
        for (const auto& transition : spec.transitions) {
            Transition made{transition.target, nullptr, transition.afterActions};
            if (transition.condition) {
                const auto& condition = *transition.condition;
                made.condition = static_cast<ConditionTask*>(
                    MakeTask(condition, fmt::format("state '{}', condition {} ({})", spec.name, condition.type->name,
                                                    condition.path)));
            }
            state.transitions.push_back(made);
        }
        _states.push_back(std::move(state));
    }
}

std::string_view StateMachine::CurrentState() const {
    return _current ? std::string_view(_states[*_current].spec->name) : std::string_view();
}

void StateMachine::BeginRun() { Enter(asset().startState()); }

void StateMachine::TickRun() {
    if (!_current) return;
    const State& state = _states[*_current];
    // Checked before the actions run, so a list that ends during this tick lets a waiting
    // transition pass on the next tick at the earliest.
    for (const Transition& transition : state.transitions) {
        if (transition.afterActions && !_actionsEnded) continue;
        const bool passes = transition.condition ? transition.condition->Check() : _actionsEnded;
        if (!IsRunning()) return;
        if (!passes) continue;
        Exit();
        // Interrupting an action may have stopped the machine; entering now would give a stopped
        // machine a current state.
        if (!IsRunning()) return;
        Enter(transition.target);
        return;
    }
    RunActions(true);
}

void StateMachine::Enter(std::size_t index) {
    // Set before the conditions are enabled, so that an interrupt during entry finds the state it
    // has to leave.
    _current = index;
    _nextAction = 0;
    _nextStarted = false;
    _actionsEnded = false;
    for (const Transition& transition : _states[index].transitions) {
        if (transition.condition) transition.condition->Enable();
        if (!IsRunning() || _current != index) return;
    }
    RunActions(false);
}

void StateMachine::Exit() {
    if (!_current) return;
    const State& state = _states[*_current];
    for (ActionTask* action : state.actions) action->Interrupt();
    for (const Transition& transition : state.transitions)
        if (transition.condition) transition.condition->Disable();
}

void StateMachine::RunActions(bool update) {
    if (!_current || _actionsEnded) return;
    // A copy, since _current may change while an action runs.
    const std::size_t index = *_current;
    const State& state = _states[index];
    auto stillHere = [&] { return IsRunning() && _current == index; };
    if (state.spec->parallel) {
        for (ActionTask* action : state.actions) {
            if (!update) action->Execute();
            else if (action->IsRunning()) action->Update();
            if (!stillHere()) return;
        }
        // A failure does not cut the others short: with one action failed and one running the list
        // goes on, and an end state reports failure once both have ended. An empty list succeeds
        // at once.
        bool running = false;
        bool failed = false;
        for (ActionTask* action : state.actions) {
            running = running || action->IsRunning();
            failed = failed || action->status() == ActionTask::Status::Failure;
        }
        _actionsEnded = !running;
        if (_actionsEnded && state.spec->end) EndRun(!failed);
        return;
    }
    // Passes several actions in one call: if the first ends inside Execute and the second keeps
    // running, entry stops at index 1, and the tick that ends the second also starts the third.
    while (_nextAction < state.actions.size()) {
        ActionTask* action = state.actions[_nextAction];
        if (!_nextStarted) {
            _nextStarted = true;
            action->Execute();
        } else if (update && action->IsRunning()) {
            action->Update();
        }
        if (!stillHere()) return;
        if (action->IsRunning()) return;
        if (action->status() == ActionTask::Status::Failure) {
            _actionsEnded = true;
            if (state.spec->end) EndRun(false);
            return;
        }
        ++_nextAction;
        _nextStarted = false;
    }
    _actionsEnded = true;
    if (state.spec->end) EndRun(true);
}

void StateMachine::InterruptRun() {
    // Exit finds the state through _current, so the reset comes last.
    Exit();
    _current.reset();
}

void StateMachine::PauseRun() {
    if (!_current) return;
    for (ActionTask* action : _states[*_current].actions) action->Pause();
}

} // namespace engine
