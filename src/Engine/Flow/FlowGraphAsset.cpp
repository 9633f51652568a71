#include "Engine/Flow/FlowGraphAsset.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>

#include "Engine/Core/Log.h"

namespace engine {

std::string_view ToString(FlowGraphKind kind) {
    return kind == FlowGraphKind::StateMachine ? "stateMachine" : "behaviourTree";
}

// Walks one document, recording every problem in the read context (which logs it with the file
// and the JSON path). Problems that leave the graph unusable are counted as fatal.
class FlowGraphParser {
public:
    explicit FlowGraphParser(FlowGraphAsset& asset) : _asset(asset), _context(asset._source) {}

    bool Run() {
        const auto* root = _asset._document.if_object();
        if (!root) {
            Fatal("a flow graph must be a JSON object");
            return false;
        }
        if (const auto* kind = root->if_contains("kind"); kind && !(kind->is_string() && kind->get_string() == "flowgraph")) {
            JsonFieldScope scope(_context, "kind");
            Fatal("must be \"flowgraph\"");
        }
        if (const auto* id = root->if_contains("id"); id && id->is_string()) _asset._id = std::string(id->get_string());
        _asset._name = std::filesystem::path(_asset._source).stem().string();
        if (const auto* name = root->if_contains("name")) {
            JsonFieldScope scope(_context, "name");
            if (name->is_string()) _asset._name = std::string(name->get_string());
            else _context.Fail("must be a string");
        }
        ParseBlackboard(*root);

        const auto* graph = root->if_contains("graph");
        {
            JsonFieldScope scope(_context, "graph");
            if (!graph || !graph->is_string()) {
                Fatal("\"graph\" must be \"stateMachine\" or \"behaviourTree\"");
                return false;
            }
        }
        if (graph->get_string() == "stateMachine") {
            _asset._kind = FlowGraphKind::StateMachine;
            ParseStateMachine(*root);
            ReportUnknown(*root, {"id", "kind", "name", "graph", "blackboard", "start", "states"});
        } else if (graph->get_string() == "behaviourTree") {
            _asset._kind = FlowGraphKind::BehaviourTree;
            ParseTree(*root);
            ReportUnknown(*root, {"id", "kind", "name", "graph", "blackboard", "root"});
        } else {
            JsonFieldScope scope(_context, "graph");
            Fatal(fmt::format("unknown graph kind '{}'; use \"stateMachine\" or \"behaviourTree\"",
                              std::string_view(graph->get_string())));
        }
        return _fatal == 0;
    }

private:
    void Fatal(std::string message) {
        _context.Fail(std::move(message));
        ++_fatal;
    }

    void ReportUnknown(const boost::json::object& object, std::initializer_list<std::string_view> known) {
        for (const auto& member : object) {
            bool found = false;
            for (std::string_view key : known) found = found || member.key() == key;
            if (!found) _context.Unknown(member.key());
        }
    }

    void ParseBlackboard(const boost::json::object& root) {
        const auto* list = root.if_contains("blackboard");
        if (!list || list->is_null()) return;
        JsonFieldScope scope(_context, "blackboard");
        if (!list->is_array()) return Fatal("must be a list of variables");
        for (std::size_t i = 0; i < list->get_array().size(); ++i) {
            JsonIndexScope item(_context, i);
            BlackboardVariable variable;
            if (!ReadBlackboardVariable(list->get_array()[i], variable, _context)) {
                ++_fatal;
                continue;
            }
            bool repeated = false;
            for (const auto& existing : _asset._variables) repeated = repeated || existing.name == variable.name;
            if (repeated) {
                JsonFieldScope field(_context, "name");
                Fatal(fmt::format("blackboard variable '{}' is declared twice", variable.name));
                continue;
            }
            _asset._variables.push_back(std::move(variable));
        }
    }

    std::optional<FlowGraphAsset::TaskSpec> ParseTask(const boost::json::value& json, TaskKind wanted) {
        const auto* object = json.if_object();
        if (!object) {
            Fatal("a task must be an object with a \"type\"");
            return std::nullopt;
        }
        const auto* type = object->if_contains("type");
        const TaskFactory::Entry* entry = nullptr;
        {
            JsonFieldScope scope(_context, "type");
            if (!type || !type->is_string()) {
                Fatal("a task needs a \"type\" naming a registered task");
                return std::nullopt;
            }
            entry = TaskFactory::Find(std::string_view(type->get_string()));
            if (!entry) {
                Fatal(fmt::format("unknown task type '{}'", std::string_view(type->get_string())));
                return std::nullopt;
            }
            if (entry->kind != wanted) {
                Fatal(fmt::format("'{}' is {} task; {} task is needed here", entry->name,
                                  entry->kind == TaskKind::Action ? "an action" : "a condition",
                                  wanted == TaskKind::Action ? "an action" : "a condition"));
                return std::nullopt;
            }
        }
        // Field problems are reported here, once per graph file; graphs built later read quietly.
        try {
            std::unique_ptr<Task> trial = entry->create();
            const bool logUnknown = std::exchange(_context.logUnknown, false);
            entry->read(*trial, json, _context);
            _context.logUnknown = logUnknown;
        } catch (const std::exception& error) {
            Fatal(fmt::format("task '{}' could not be created: {}", entry->name, error.what()));
            return std::nullopt;
        }
        for (const auto& member : *object) {
            if (member.key() == "type" || entry->hasField(member.key())) continue;
            JsonFieldScope scope(_context, member.key());
            _context.Fail(fmt::format("{} has no field '{}'", entry->name, std::string_view(member.key())));
        }
        return FlowGraphAsset::TaskSpec{entry, &json, _context.PathText()};
    }

    void ParseStateMachine(const boost::json::object& root) {
        std::vector<std::string> names;
        auto findState = [&](std::string_view name) -> std::optional<std::size_t> {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (!names[i].empty() && names[i] == name) return i;
            return std::nullopt;
        };
        {
            const auto* states = root.if_contains("states");
            JsonFieldScope scope(_context, "states");
            if (!states || !states->is_array() || states->get_array().empty())
                return Fatal("a state machine needs a list of states");
            const auto& list = states->get_array();
            // Names first: transitions may point forward.
            names.resize(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                JsonIndexScope item(_context, i);
                const auto* object = list[i].if_object();
                const auto* name = object ? object->if_contains("name") : nullptr;
                if (!name || !name->is_string() || name->get_string().empty()) {
                    Fatal("a state must be an object with a non-empty \"name\"");
                    continue;
                }
                names[i] = std::string(name->get_string());
                for (std::size_t j = 0; j < i; ++j) {
                    if (names[j] == names[i]) {
                        JsonFieldScope field(_context, "name");
                        Fatal(fmt::format("state '{}' is declared twice", names[i]));
                    }
                }
            }
            for (std::size_t i = 0; i < list.size(); ++i) {
                JsonIndexScope item(_context, i);
                if (const auto* object = list[i].if_object()) ParseState(*object, names[i], findState);
            }
        }
        const auto* start = root.if_contains("start");
        JsonFieldScope scope(_context, "start");
        if (!start || !start->is_string()) {
            Fatal("a state machine needs a \"start\" state");
        } else if (auto index = findState(std::string_view(start->get_string()))) {
            _asset._start = *index;
        } else {
            Fatal(fmt::format("no state is named '{}'", std::string_view(start->get_string())));
        }
    }

    template <class Find>
    void ParseState(const boost::json::object& object, const std::string& name, Find& findState) {
        FlowGraphAsset::State state;
        state.name = name;
        if (const auto* run = object.if_contains("run")) {
            JsonFieldScope scope(_context, "run");
            if (run->is_string() && run->get_string() == "parallel") state.parallel = true;
            else if (!(run->is_string() && run->get_string() == "sequence")) Fatal("must be \"sequence\" or \"parallel\"");
        }
        if (const auto* end = object.if_contains("end")) {
            JsonFieldScope scope(_context, "end");
            if (end->is_bool()) state.end = end->get_bool();
            else Fatal("must be true or false");
        }
        if (const auto* actions = object.if_contains("actions"); actions && !actions->is_null()) {
            JsonFieldScope scope(_context, "actions");
            if (!actions->is_array()) {
                Fatal("must be a list of action tasks");
            } else {
                for (std::size_t a = 0; a < actions->get_array().size(); ++a) {
                    JsonIndexScope entry(_context, a);
                    if (auto task = ParseTask(actions->get_array()[a], TaskKind::Action)) state.actions.push_back(*task);
                }
            }
        }
        if (const auto* transitions = object.if_contains("transitions"); transitions && !transitions->is_null()) {
            JsonFieldScope scope(_context, "transitions");
            if (!transitions->is_array()) {
                Fatal("must be a list of transitions");
            } else {
                for (std::size_t t = 0; t < transitions->get_array().size(); ++t) {
                    JsonIndexScope entry(_context, t);
                    ParseTransition(transitions->get_array()[t], findState, state);
                }
            }
        }
        ReportUnknown(object, {"name", "run", "end", "actions", "transitions"});
        _asset._states.push_back(std::move(state));
    }

    template <class Find>
    void ParseTransition(const boost::json::value& json, Find& findState, FlowGraphAsset::State& state) {
        const auto* object = json.if_object();
        if (!object) return Fatal("a transition must be an object with \"to\"");
        FlowGraphAsset::Transition transition;
        {
            const auto* to = object->if_contains("to");
            JsonFieldScope scope(_context, "to");
            if (!to || !to->is_string()) return Fatal("a transition needs \"to\", the name of its target state");
            auto target = findState(std::string_view(to->get_string()));
            if (!target) return Fatal(fmt::format("no state is named '{}'", std::string_view(to->get_string())));
            transition.target = *target;
        }
        if (const auto* after = object->if_contains("afterActions")) {
            JsonFieldScope scope(_context, "afterActions");
            if (after->is_bool()) transition.afterActions = after->get_bool();
            else Fatal("must be true or false");
        }
        if (const auto* condition = object->if_contains("condition"); condition && !condition->is_null()) {
            JsonFieldScope scope(_context, "condition");
            transition.condition = ParseTask(*condition, TaskKind::Condition);
            if (!transition.condition) return;
        }
        ReportUnknown(*object, {"to", "condition", "afterActions"});
        state.transitions.push_back(std::move(transition));
    }

    void ParseTree(const boost::json::object& root) {
        const auto* node = root.if_contains("root");
        JsonFieldScope scope(_context, "root");
        if (!node) return Fatal("a behaviour tree needs a \"root\" node");
        _asset._root = ParseNode(*node);
    }

    FlowGraphAsset::Node ParseNode(const boost::json::value& json) {
        using Kind = FlowGraphAsset::NodeKind;
        FlowGraphAsset::Node node;
        node.path = _context.PathText();
        const auto* object = json.if_object();
        const auto* kind = object ? object->if_contains("node") : nullptr;
        if (!kind || !kind->is_string()) {
            Fatal("a node must be an object whose \"node\" names its kind");
            return node;
        }
        static constexpr std::pair<std::string_view, Kind> kKinds[] = {
            {"Sequence", Kind::Sequence}, {"Selector", Kind::Selector}, {"Parallel", Kind::Parallel},
            {"Action", Kind::Action},     {"Condition", Kind::Condition}, {"Repeat", Kind::Repeat},
            {"Wait", Kind::Wait}};
        bool known = false;
        for (const auto& [name, value] : kKinds) {
            if (kind->get_string() == name) {
                node.kind = value;
                known = true;
            }
        }
        if (!known) {
            JsonFieldScope scope(_context, "node");
            Fatal(fmt::format("unknown node kind '{}'", std::string_view(kind->get_string())));
            return node;
        }
        switch (node.kind) {
        case Kind::Sequence:
        case Kind::Selector:
        case Kind::Parallel: {
            const auto* children = object->if_contains("children");
            JsonFieldScope scope(_context, "children");
            if (!children || !children->is_array()) {
                Fatal("a composite node needs a list of \"children\"");
                break;
            }
            for (std::size_t i = 0; i < children->get_array().size(); ++i) {
                JsonIndexScope item(_context, i);
                node.children.push_back(ParseNode(children->get_array()[i]));
            }
            ReportUnknown(*object, {"node", "children"});
            break;
        }
        case Kind::Action:
        case Kind::Condition: {
            const auto* task = object->if_contains("task");
            JsonFieldScope scope(_context, "task");
            if (!task) {
                Fatal("the node needs a \"task\"");
                break;
            }
            node.task = ParseTask(*task, node.kind == Kind::Action ? TaskKind::Action : TaskKind::Condition);
            ReportUnknown(*object, {"node", "task"});
            break;
        }
        case Kind::Repeat: {
            if (const auto* times = object->if_contains("times")) {
                JsonFieldScope scope(_context, "times");
                if (times->is_int64() && times->get_int64() >= 1 && times->get_int64() <= std::numeric_limits<int>::max())
                    node.times = static_cast<int>(times->get_int64());
                else Fatal("must be a whole number of at least 1 (leave it out to repeat for ever)");
            }
            const auto* child = object->if_contains("child");
            JsonFieldScope scope(_context, "child");
            if (!child) {
                Fatal("a Repeat node needs a \"child\"");
                break;
            }
            node.children.push_back(ParseNode(*child));
            ReportUnknown(*object, {"node", "times", "child"});
            break;
        }
        case Kind::Wait: {
            const auto* seconds = object->if_contains("seconds");
            JsonFieldScope scope(_context, "seconds");
            const double value = seconds && seconds->is_number() ? seconds->to_number<double>() : -1.0;
            if (!std::isfinite(value) || value < 0.0 || value > 3.4e38) Fatal("a Wait node needs \"seconds\", a number of at least 0");
            else node.seconds = static_cast<float>(value);
            ReportUnknown(*object, {"node", "seconds"});
            break;
        }
        }
        return node;
    }

    FlowGraphAsset& _asset;
    ReadContext _context;
    int _fatal = 0;
};

std::shared_ptr<const FlowGraphAsset> FlowGraphAsset::Parse(const boost::json::value& document, std::string source) {
    std::shared_ptr<FlowGraphAsset> asset(new FlowGraphAsset());
    asset->_document = document;
    asset->_source = std::move(source);
    FlowGraphParser parser(*asset);
    if (!parser.Run()) {
        Log::Error("{}: the flow graph was not loaded", asset->_source);
        return nullptr;
    }
    return asset;
}

} // namespace engine
