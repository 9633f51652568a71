/*
 * Ties a task parameter to a blackboard variable by name and type. Bind stores the blackboard and
 * re-arms the error report, and Resolve looks the variable up anew on each read. Both report
 * through one flag, so a binding logs at most one problem. The JSON helper tells a variable
 * reference from a plain value.
 */
#include "Engine/Flow/BlackboardParam.h"

#include "Engine/Core/Log.h"

namespace engine {

void BlackboardParamBase::Bind(Blackboard* blackboard, std::string where) {
    _blackboard = blackboard;
    _where = std::move(where);
    _reported = false;
    if (!IsVariable() || !_blackboard) return;
    // A missing variable is no error yet, since the parameter's Set can still create it; Resolve
    // reports it if a read comes first.
    if (const BlackboardVariable* variable = _blackboard->Find(_variable); variable && variable->type != ValueType()) {
        Report(fmt::format("names blackboard variable '{}', which holds a {}, not a {}", _variable,
                           BlackboardTypes::NameOf(variable->type), BlackboardTypes::NameOf(ValueType())));
    }
}

const BlackboardVariable* BlackboardParamBase::Resolve() const {
    if (!_blackboard) {
        Report("is not bound to a blackboard");
        return nullptr;
    }
    const BlackboardVariable* variable = _blackboard->Find(_variable);
    if (!variable) {
        Report(fmt::format("names blackboard variable '{}', which is missing", _variable));
        return nullptr;
    }
    if (variable->type != ValueType()) {
        Report(fmt::format("names blackboard variable '{}', which holds a {}, not a {}", _variable,
                           BlackboardTypes::NameOf(variable->type), BlackboardTypes::NameOf(ValueType())));
        return nullptr;
    }
    // The type matches here, but the value may still be empty.
    return variable;
}

void BlackboardParamBase::Report(std::string_view problem) const {
    if (_reported) return;
    _reported = true;
    Log::Error("{}: {}", _where.empty() ? std::string_view("Task parameter") : std::string_view(_where), problem);
}

namespace detail {

// {"var": "hp"} gives "hp", {"var": 3} is malformed, and an object with a second member counts as
// a plain value. The returned pointer points into `json`.
const boost::json::string* BlackboardVariableRef(const boost::json::value& json, bool& malformed) {
    malformed = false;
    const auto* object = json.if_object();
    if (!object || object->size() != 1) return nullptr;
    const auto* name = object->if_contains("var");
    if (!name) return nullptr;
    if (!name->is_string() || name->get_string().empty()) {
        malformed = true;
        return nullptr;
    }
    return &name->get_string();
}

} // namespace detail

} // namespace engine
