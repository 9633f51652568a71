/*
 * Turns a JSON document into a flow graph asset, or into null when the graph would be unusable.
 * Parse stores the document in the asset and hands the asset to a parser, which fills in the
 * blackboard variables and then either the states or the node tree. The parser carries on after
 * most problems, so that one load reports as many as possible, and counts the fatal ones to decide
 * the result at the end. Task specs point into the stored document, which therefore has to stay
 * unchanged as long as the asset lives.
 */
#include "Engine/Flow/FlowGraphAsset.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/ContentReader.h"

namespace engine {

std::string_view ToString(FlowGraphKind kind) {
    return kind == FlowGraphKind::StateMachine ? "stateMachine" : "behaviourTree";
}

namespace {

using NodeKind = FlowGraphAsset::NodeKind;

constexpr std::array<Spelling<bool>, 1> kDocumentKind{{{"flowgraph", true}}};
constexpr std::array<Spelling<FlowGraphKind>, 2> kGraphKinds{
    {{"stateMachine", FlowGraphKind::StateMachine}, {"behaviourTree", FlowGraphKind::BehaviourTree}}};
// The bool is State::parallel, so "parallel" maps to true.
constexpr std::array<Spelling<bool>, 2> kRunModes{{{"sequence", false}, {"parallel", true}}};
constexpr std::array<Spelling<NodeKind>, 7> kNodeKinds{{{"Sequence", NodeKind::Sequence},
                                                        {"Selector", NodeKind::Selector},
                                                        {"Parallel", NodeKind::Parallel},
                                                        {"Action", NodeKind::Action},
                                                        {"Condition", NodeKind::Condition},
                                                        {"Repeat", NodeKind::Repeat},
                                                        {"Wait", NodeKind::Wait}}};

// The article is part of the text because it goes straight into a sentence: "'X' is a condition
// task; an action task is needed here".
std::string_view TaskKindName(TaskKind kind) { return kind == TaskKind::Action ? "an action" : "a condition"; }

} // namespace

// Walks one document, recording every problem in the read context (which logs it with the file
// and the JSON path). Problems that leave the graph unusable are counted as fatal.
class FlowGraphParser {
public:
    // The context takes the source name here, so the asset's _source must be set before the parser
    // is built.
    explicit FlowGraphParser(FlowGraphAsset& asset) : _asset(asset), _context(asset._source), _reader(_context) {}

    bool Run() {
        const auto* root = _asset._document.if_object();
        if (!root) {
            Fatal("a flow graph must be a JSON object");
            return false;
        }
        bool isFlowGraph = true;
        // A wrong "kind" is counted but does not end the parse, so the problems further down are
        // reported in the same load.
        Require(_reader.Choice<bool>(*root, "kind", isFlowGraph, kDocumentKind));
        if (const auto* id = root->if_contains("id"); id && id->is_string()) _asset._id = std::string(id->get_string());
        // The file name is the fallback: "content/graphs/intro.json" gives "intro" until a "name"
        // in the document replaces it.
        _asset._name = std::filesystem::path(_asset._source).stem().string();
        _reader.Text(*root, "name", _asset._name);
        ParseBlackboard(*root);

        // Without a known graph type there is no telling whether to look for states or for a root
        // node, so this is one of the two early exits.
        if (!Require(_reader.Choice<FlowGraphKind>(*root, "graph", _asset._kind, kGraphKinds, Presence::Required)))
            return false;
        if (_asset._kind == FlowGraphKind::StateMachine) {
            ParseStateMachine(*root);
            // Each graph type has its own list of known members, so a "root" in a state machine is
            // treated as unknown, and so is "states" in a behaviour tree.
            _reader.Unknown(*root, {"id", "kind", "name", "graph", "blackboard", "start", "states"});
        } else {
            ParseTree(*root);
            _reader.Unknown(*root, {"id", "kind", "name", "graph", "blackboard", "root"});
        }
        return _fatal == 0;
    }

private:
    void Fatal(std::string message) {
        _context.Fail(std::move(message));
        ++_fatal;
    }
    // Counts a refused read as fatal; passes its result on.
    bool Require(bool good) {
        // Only the count is added here, no message: the reader calls wrapped in this have already
        // dealt with the problem themselves.
        if (!good) ++_fatal;
        return good;
    }

    // The list at `key`; null (and, unless optional, fatal) when absent or not a list.
    const boost::json::array* ListAt(const boost::json::object& object, std::string_view key) {
        const auto* value = object.if_contains(key);
        // An absent or null member just gives null and leaves the fatal count alone; only a value
        // that is present but no list raises it. This is what makes "blackboard", "actions" and
        // "transitions" optional.
        if (!value || value->is_null()) return nullptr;
        const auto* list = _reader.List(*value);
        if (!list) ++_fatal;
        return list;
    }

    void ParseBlackboard(const boost::json::object& root) {
        JsonFieldScope scope(_context, "blackboard");
        const auto* list = ListAt(root, "blackboard");
        if (!list) return;
        _reader.Each(*list, [&](std::size_t, const boost::json::value& entry) {
            BlackboardVariable variable;
            // An unusable entry is counted and skipped, and the entries after it are still
            // checked.
            if (!Require(ReadBlackboardVariable(entry, variable, _context))) return;
            bool repeated = false;
            for (const auto& existing : _asset._variables) repeated = repeated || existing.name == variable.name;
            if (repeated) {
                // Narrows the reported path from the entry to its "name" member; the scope ends
                // with this block.
                JsonFieldScope field(_context, "name");
                return Fatal(fmt::format("blackboard variable '{}' is declared twice", variable.name));
            }
            _asset._variables.push_back(std::move(variable));
        });
    }

    const TaskFactory::Entry* TaskType(const boost::json::object& object, TaskKind wanted) {
        JsonFieldScope scope(_context, "type");
        const auto* type = object.if_contains("type");
        if (!type || !type->is_string()) {
            Fatal("a task needs a \"type\" naming a registered task");
            return nullptr;
        }
        const TaskFactory::Entry* entry = TaskFactory::Find(std::string_view(type->get_string()));
        if (!entry) {
            Fatal(fmt::format("unknown task type '{}'", std::string_view(type->get_string())));
            return nullptr;
        }
        // The type exists but sits in the wrong place, such as a condition in a state's "actions".
        // Letting it through would put a task of the wrong kind into the spec.
        if (entry->kind != wanted) {
            Fatal(fmt::format("'{}' is {} task; {} task is needed here", entry->name, TaskKindName(entry->kind),
                              TaskKindName(wanted)));
            return nullptr;
        }
        return entry;
    }

    // Returns nothing only after a fatal problem was counted, so callers may drop the result
    // without reporting again.
    std::optional<FlowGraphAsset::TaskSpec> ParseTask(const boost::json::value& json, TaskKind wanted) {
        const auto* object = json.if_object();
        if (!object) {
            Fatal("a task must be an object with a \"type\"");
            return std::nullopt;
        }
        const TaskFactory::Entry* entry = TaskType(*object, wanted);
        if (!entry) return std::nullopt;
        // Field problems are reported here, once per graph file; graphs built later read quietly.
        try {
            // This instance exists only to try the fields out and is thrown away; graphs create
            // their own from the spec. Errors in field values are recorded without raising the
            // fatal count, so a graph with a bad field value still loads.
            std::unique_ptr<Task> trial = entry->create();
            const bool logUnknown = std::exchange(_context.logUnknown, false);
            entry->read(*trial, json, _context);
            _context.logUnknown = logUnknown;
        } catch (const std::exception& error) {
            Fatal(fmt::format("task '{}' could not be created: {}", entry->name, error.what()));
            return std::nullopt;
        }
        for (const auto& member : *object) {
            // "type" selects the task and is not one of its fields, so it is let through. Other
            // unknown members are reported but are not fatal.
            if (member.key() == "type" || entry->hasField(member.key())) continue;
            _reader.FailAt(member.key(),
                           fmt::format("{} has no field '{}'", entry->name, std::string_view(member.key())));
        }
        // The spec keeps a pointer to the JSON, not a copy, and FlowGraph::MakeTask reads the
        // fields from it again for each new graph. The path text becomes the spec's location.
        return FlowGraphAsset::TaskSpec{entry, &json, _context.PathText()};
    }

    // Names first: transitions may point forward.
    std::vector<std::string> StateNames(const boost::json::array& list) {
        // Sized up front so that names[i] belongs to entry i even when an entry has no usable
        // name; such a slot stays empty.
        std::vector<std::string> names(list.size());
        _reader.Each(list, [&](std::size_t i, const boost::json::value& entry) {
            const auto* object = entry.if_object();
            const auto* name = object ? object->if_contains("name") : nullptr;
            if (!name || !name->is_string() || name->get_string().empty())
                return Fatal("a state must be an object with a non-empty \"name\"");
            names[i] = std::string(name->get_string());
            // Compares with earlier entries only, so for A, B, A the repeat is reported at the
            // third entry and not at the first.
            for (std::size_t j = 0; j < i; ++j) {
                if (names[j] == names[i]) {
                    JsonFieldScope field(_context, "name");
                    Fatal(fmt::format("state '{}' is declared twice", names[i]));
                }
            }
        });
        return names;
    }

    std::optional<std::size_t> FindState(std::string_view name) const {
        // Empty slots stand for states without a usable name and are skipped, so a "to" or "start"
        // of "" finds nothing. With a repeated name the first one wins.
        for (std::size_t i = 0; i < _stateNames.size(); ++i)
            if (!_stateNames[i].empty() && _stateNames[i] == name) return i;
        return std::nullopt;
    }

    // The state named by a string at the current path.
    std::optional<std::size_t> StateAt(const boost::json::value* name, std::string_view missing) {
        if (!name || !name->is_string()) {
            Fatal(std::string(missing));
            return std::nullopt;
        }
        auto index = FindState(std::string_view(name->get_string()));
        if (!index) Fatal(fmt::format("no state is named '{}'", std::string_view(name->get_string())));
        return index;
    }

    // Works in two passes: all names are collected first, then the states are parsed, so a
    // transition in state 0 can already be resolved to state 2. "start" comes last and is looked
    // up in the same names.
    void ParseStateMachine(const boost::json::object& root) {
        {
            const auto* states = root.if_contains("states");
            JsonFieldScope scope(_context, "states");
            // This leaves the whole method, not just the block, so "start" is not looked at when
            // there are no states to search.
            if (!states || !states->is_array() || states->get_array().empty())
                return Fatal("a state machine needs a list of states");
            const auto& list = states->get_array();
            _stateNames = StateNames(list);
            _reader.Each(list, [&](std::size_t i, const boost::json::value& entry) {
                // Entries that are no objects are passed over, which would shift the indices of
                // later states; StateNames has already counted each of them as fatal, so no such
                // asset is returned.
                if (const auto* object = entry.if_object()) ParseState(*object, _stateNames[i]);
            });
        }
        // The block above has closed its scope by now, so this path reads "start" and not
        // something below "states".
        JsonFieldScope scope(_context, "start");
        if (auto index = StateAt(root.if_contains("start"), "a state machine needs a \"start\" state"))
            _asset._start = *index;
    }

    void ParseState(const boost::json::object& object, const std::string& name) {
        FlowGraphAsset::State state;
        state.name = name;
        Require(_reader.Choice<bool>(object, "run", state.parallel, kRunModes));
        Require(_reader.Flag(object, "end", state.end));
        {
            JsonFieldScope scope(_context, "actions");
            if (const auto* actions = ListAt(object, "actions")) {
                _reader.Each(*actions, [&](std::size_t, const boost::json::value& entry) {
                    // A task that failed to parse is left out, and the rest keep their document
                    // order.
                    if (auto task = ParseTask(entry, TaskKind::Action)) state.actions.push_back(*task);
                });
            }
        }
        {
            JsonFieldScope scope(_context, "transitions");
            if (const auto* transitions = ListAt(object, "transitions")) {
                _reader.Each(*transitions,
                             [&](std::size_t, const boost::json::value& entry) { ParseTransition(entry, state); });
            }
        }
        _reader.Unknown(object, {"name", "run", "end", "actions", "transitions"});
        // Added even when parts of the state were refused, because transition targets and `_start`
        // are positions in this list and must stay in step with the names.
        _asset._states.push_back(std::move(state));
    }

    void ParseTransition(const boost::json::value& json, FlowGraphAsset::State& state) {
        const auto* object = json.if_object();
        if (!object) return Fatal("a transition must be an object with \"to\"");
        FlowGraphAsset::Transition transition;
        {
            JsonFieldScope scope(_context, "to");
            auto target = StateAt(object->if_contains("to"), "a transition needs \"to\", the name of its target state");
            // Dropping the transition is enough, as StateAt has already counted the fatal problem.
            if (!target) return;
            transition.target = *target;
        }
        Require(_reader.Flag(*object, "afterActions", transition.afterActions));
        // An absent or null condition leaves the field empty, and the transition is kept without
        // one.
        if (const auto* condition = object->if_contains("condition"); condition && !condition->is_null()) {
            JsonFieldScope scope(_context, "condition");
            transition.condition = ParseTask(*condition, TaskKind::Condition);
            // A condition that was given but refused must not be stored as an empty one, which
            // would look like a transition without a condition.
            if (!transition.condition) return;
        }
        _reader.Unknown(*object, {"to", "condition", "afterActions"});
        state.transitions.push_back(std::move(transition));
    }

    void ParseTree(const boost::json::object& root) {
        const auto* node = root.if_contains("root");
        JsonFieldScope scope(_context, "root");
        if (!node) return Fatal("a behaviour tree needs a \"root\" node");
        _asset._root = ParseNode(*node);
    }

    // The one node at `key` (a Repeat's child, a leaf's task) with its path pushed.
    const boost::json::value* Single(const boost::json::object& object, std::string_view key,
                                     std::string_view missing) {
        const auto* value = object.if_contains(key);
        // The key is on the path only while the problem is recorded. A caller that gets a value
        // pushes the key itself before parsing it, as ParseLeaf and ParseRepeat do.
        if (!value) {
            JsonFieldScope scope(_context, key);
            Fatal(std::string(missing));
        }
        return value;
    }

    // Calls itself through ParseComposite and ParseRepeat, so it recurses as deep as the document
    // nests. On a problem it returns the node as far as it was filled in; the fatal count, not the
    // node, tells that it is unusable.
    FlowGraphAsset::Node ParseNode(const boost::json::value& json) {
        FlowGraphAsset::Node node;
        // Taken before any member is pushed, so it names the node itself.
        node.path = _context.PathText();
        const auto* object = json.if_object();
        const auto* kind = object ? object->if_contains("node") : nullptr;
        if (!kind || !kind->is_string()) {
            Fatal("a node must be an object whose \"node\" names its kind");
            return node;
        }
        if (!Require(_reader.Choice<NodeKind>(*object, "node", node.kind, kNodeKinds))) return node;
        switch (node.kind) {
            case NodeKind::Sequence:
            case NodeKind::Selector:
            case NodeKind::Parallel:
                ParseComposite(*object, node);
                break;
            case NodeKind::Action:
            case NodeKind::Condition:
                ParseLeaf(*object, node);
                break;
            case NodeKind::Repeat:
                ParseRepeat(*object, node);
                break;
            case NodeKind::Wait:
                // Required and not negative: 0 is accepted, while -1 or a missing value makes the
                // graph unusable.
                Require(
                    _reader.Number(*object, "seconds", node.seconds, NumberRange::AtLeast(0.0), Presence::Required));
                _reader.Unknown(*object, {"node", "seconds"});
                break;
        }
        return node;
    }

    void ParseComposite(const boost::json::object& object, FlowGraphAsset::Node& node) {
        JsonFieldScope scope(_context, "children");
        const auto* children = object.if_contains("children");
        // Only the presence of a list is checked, so an empty one passes and gives a node without
        // children.
        if (!children || !children->is_array()) return Fatal("a composite node needs a list of \"children\"");
        _reader.Each(children->get_array(),
                     [&](std::size_t, const boost::json::value& child) { node.children.push_back(ParseNode(child)); });
        _reader.Unknown(object, {"node", "children"});
    }

    void ParseLeaf(const boost::json::object& object, FlowGraphAsset::Node& node) {
        const auto* task = Single(object, "task", "the node needs a \"task\"");
        if (!task) return;
        JsonFieldScope scope(_context, "task");
        // The node kind decides the task kind, so an Action node refuses a condition task and the
        // other way round.
        node.task = ParseTask(*task, node.kind == NodeKind::Action ? TaskKind::Action : TaskKind::Condition);
        _reader.Unknown(object, {"node", "task"});
    }

    // Leaving "times" out repeats for ever.
    void ParseRepeat(const boost::json::object& object, FlowGraphAsset::Node& node) {
        // A given count has to lie between 1 and the largest int, so 0 is refused.
        Require(_reader.Whole(object, "times", node.times, 1, std::numeric_limits<int>::max()));
        const auto* child = Single(object, "child", "a Repeat node needs a \"child\"");
        if (!child) return;
        JsonFieldScope scope(_context, "child");
        // The single child goes into the same list that composites use, as its only element.
        node.children.push_back(ParseNode(*child));
        _reader.Unknown(object, {"node", "times", "child"});
    }

    // The order of these members matters: the context is built from the asset and the reader from
    // the context, and members are initialised in the order of declaration.
    FlowGraphAsset& _asset;
    ReadContext _context;
    ContentReader _reader;
    std::vector<std::string> _stateNames;
    // Counts only the problems that make the graph unusable; others reach the context alone.
    int _fatal = 0;
};

std::shared_ptr<const FlowGraphAsset> FlowGraphAsset::Parse(const boost::json::value& document, std::string source) {
    std::shared_ptr<FlowGraphAsset> asset(new FlowGraphAsset());
    // The copy is made before parsing because the parser walks this one. Specs that pointed into
    // the caller's document would dangle once that was gone.
    asset->_document = document;
    asset->_source = std::move(source);
    FlowGraphParser parser(*asset);
    // A half-filled asset is never handed out: a single fatal problem gives null, and the asset is
    // freed on return.
    if (!parser.Run()) {
        Log::Error("{}: the flow graph was not loaded", asset->_source);
        return nullptr;
    }
    return asset;
}

} // namespace engine
