#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/ConditionTask.h"
#include "Engine/Flow/FlowGraph.h"

namespace engine {

// States with action lists and transitions. Entering a state enables its transitions' conditions
// (in order) and then starts its actions: one after the other (a failure ends the list) or all
// at once. Leaving it interrupts the actions still running, then disables the conditions. Each
// tick checks the transitions in order, skipping those that wait for the actions while they run;
// the first that passes moves to its target (a transition without a condition passes once the
// actions have ended). Without a move, the running actions are updated.
class StateMachine final : public FlowGraph {
public:
    StateMachine(std::shared_ptr<const FlowGraphAsset> asset, GraphOwner* owner, Blackboard& blackboard);

    // Empty before the first tick and once the machine stopped.
    std::string_view CurrentState() const;
    // True once every action of the current state has ended (or one of a sequence failed).
    bool ActionsEnded() const { return _actionsEnded; }

private:
    struct Transition {
        std::size_t target = 0;
        ConditionTask* condition = nullptr;
        bool afterActions = false;
    };
    struct State {
        const FlowGraphAsset::State* spec = nullptr;
        std::vector<ActionTask*> actions;
        std::vector<Transition> transitions;
    };

    void BeginRun() override;
    void TickRun() override;
    void InterruptRun() override;
    void PauseRun() override;
    void Enter(std::size_t index);
    void Exit();
    void RunActions(bool update);

    std::vector<State> _states;
    std::optional<std::size_t> _current;
    std::size_t _nextAction = 0;
    bool _nextStarted = false;
    bool _actionsEnded = false;
};

} // namespace engine
