#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Flow/TaskScope.h"
#include "Engine/Reflection/RootObject.h"

namespace engine {

class Blackboard;
class FlowGraph;
class GameObject;
class GraphOwner;

// Base of every flow-graph task. A task is created by its graph (by registered type name, its
// fields read from the graph asset) each time the graph starts, and lives until the graph is
// started again or its owner goes away. Tasks derive from RootObject so that the framework can
// inject them like any other object.
class Task : public virtual RootObject {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() override;

    // The name the task type is registered under.
    const std::string& TypeName() const { return _typeName; }
    // The text of the task's node; the type name unless the task says otherwise.
    virtual std::string Info() const { return _typeName; }

    FlowGraph* graph() const { return _graph; }
    GraphOwner* owner() const;
    GameObject* ownerObject() const;
    Blackboard* blackboard() const;

    // Subscriptions and callbacks that must end with the graph: closed when the graph stops.
    TaskScope& Scope() { return _scope; }
    // Where the task sits, for messages: "state 'Map', action ShowScreen (states[1].actions[0])".
    const std::string& Location() const { return _location; }
    bool Initialized() const { return _initialized; }
    // OnInit (or the agent lookup) reported an error or threw: the task only fails from then on.
    bool InitFailed() const { return _initFailed; }

protected:
    // Runs once, when the graph starts, before the task is first used. An error text makes the
    // task fail whenever it is used; it is logged once.
    virtual std::optional<std::string> OnInit() { return std::nullopt; }
    // The agent forms look their agent up here, before OnInit.
    virtual std::optional<std::string> BindAgent() { return std::nullopt; }

    // Runs one hook; a throw is caught, logged with the graph, state and task, and gives false.
    template <class F>
    bool Guard(std::string_view hook, F&& fn) {
        HookEntered();
        bool ok = true;
        try {
            fn();
        } catch (const std::exception& error) {
            ok = false;
            ReportFailure(hook, error.what());
        } catch (...) {
            ok = false;
            ReportFailure(hook, "unknown exception");
        }
        HookLeft();
        return ok;
    }
    void ReportFailure(std::string_view hook, std::string_view what) const;
    void ReportProblem(std::string_view problem) const;

private:
    friend class FlowGraph;
    void Attach(FlowGraph* graph, std::string typeName, std::string location);
    void Initialize();
    void HookEntered();
    void HookLeft();

    FlowGraph* _graph = nullptr;
    std::string _typeName;
    std::string _location;
    TaskScope _scope;
    bool _initialized = false;
    bool _initFailed = false;
};

} // namespace engine
