#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Flow/Blackboard.h"
#include "Engine/Flow/BlackboardTypes.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/TypeId.h"

namespace engine {

// The untyped half of a task parameter: which blackboard variable it names, if any, and the
// blackboard it reads once its graph has bound it.
class BlackboardParamBase {
public:
    virtual ~BlackboardParamBase() = default;

    bool IsVariable() const { return !_variable.empty(); }
    const std::string& VariableName() const { return _variable; }
    virtual TypeId ValueType() const = 0;

    // Done by the graph when it creates the task. `where` names graph, task and field for messages.
    // A variable that already exists with another type is reported here.
    void Bind(Blackboard* blackboard, std::string where);
    Blackboard* BoundBlackboard() const { return _blackboard; }

protected:
    BlackboardParamBase() = default;
    BlackboardParamBase(const BlackboardParamBase&) = default;
    BlackboardParamBase& operator=(const BlackboardParamBase&) = default;

    // The variable the parameter names, or null (reported once per binding) when it cannot be read:
    // not bound, missing, or holding another type.
    const BlackboardVariable* Resolve() const;
    void Report(std::string_view problem) const;

    std::string _variable;
    Blackboard* _blackboard = nullptr;
    std::string _where;
    mutable bool _reported = false;
};

// A task parameter: a fixed value, "no value", or the name of a blackboard variable of type T.
// In JSON: the value itself, null, or {"var": "name"}.
template <class T>
class BlackboardParam final : public BlackboardParamBase {
public:
    BlackboardParam() = default;
    explicit BlackboardParam(T value) : _value(std::move(value)) {}

    static BlackboardParam Variable(std::string name) {
        BlackboardParam param;
        param._variable = std::move(name);
        return param;
    }

    TypeId ValueType() const override { return TypeId::Of<T>(); }

    // Nothing for "no value", or when the named variable is missing, empty or of another type.
    std::optional<T> Get() const {
        if (!IsVariable()) return _value;
        const BlackboardVariable* variable = Resolve();
        if (!variable) return std::nullopt;
        if (const T* value = std::any_cast<T>(&variable->value)) return *value;
        return std::nullopt;
    }
    // The value, or T{} when there is none.
    T Value() const { return Get().value_or(T{}); }
    bool IsNone() const { return !Get().has_value(); }

    // Replaces the fixed value, or writes the variable (creating it on the blackboard).
    void Set(T value) {
        if (!IsVariable()) {
            _value = std::move(value);
            return;
        }
        if (!_blackboard) return Report("is not bound to a blackboard");
        _blackboard->Set(_variable, std::move(value));
    }
    void SetConstant(T value) {
        _variable.clear();
        _value = std::move(value);
    }
    void SetVariable(std::string name) {
        _variable = std::move(name);
        _value.reset();
    }
    void SetNone() {
        _variable.clear();
        _value.reset();
    }

    // "$name" for a variable, "none" for no value, else the value's text.
    std::string DisplayText() const {
        if (IsVariable()) return "$" + _variable;
        return _value ? FlowText(*_value) : std::string("none");
    }

    // The fixed value, whatever the parameter names.
    const std::optional<T>& Constant() const { return _value; }

private:
    std::optional<T> _value;
};

namespace detail {

// The variable name of a {"var": "name"} object; null for anything else. `malformed` is set
// for a "var" member that is not a non-empty string.
const boost::json::string* BlackboardVariableRef(const boost::json::value& json, bool& malformed);

} // namespace detail

template <class T>
struct JsonTraits<BlackboardParam<T>> {
    static void Read(const boost::json::value& json, BlackboardParam<T>& target, ReadContext& context) {
        if (json.is_null()) {
            target.SetNone();
            return;
        }
        bool malformed = false;
        if (const auto* name = detail::BlackboardVariableRef(json, malformed)) {
            target.SetVariable(std::string(*name));
            return;
        }
        if (malformed) {
            context.Fail("\"var\" must name a blackboard variable");
            return;
        }
        T value = target.Constant().value_or(T{});
        const std::size_t before = context.errors.size();
        engine::Read(json, value, context);
        if (context.errors.size() == before) target.SetConstant(std::move(value));
    }
    static boost::json::value Write(const BlackboardParam<T>& value) {
        if (value.IsVariable()) return boost::json::object{{"var", value.VariableName()}};
        return value.Constant() ? engine::Write(*value.Constant()) : boost::json::value(nullptr);
    }
};

} // namespace engine
