#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/TypeId.h"

namespace engine {

// One named, typed variable. An empty value is "no value" (a declared variable nobody set yet).
struct BlackboardVariable {
    std::string name;
    TypeId type;
    std::any value;
};

namespace detail {

// What a value given to Blackboard::Set is stored as: text as std::string, a pointer to an
// engine object as a checked handle, everything else as itself.
template <class T>
struct BlackboardStored {
    using Type = T;
};
template <class T>
requires(std::is_convertible_v<T, std::string_view> && !std::is_pointer_v<T>) || std::is_same_v<T, const char*> ||
    std::is_same_v<T, char*> struct BlackboardStored<T> {
    using Type = std::string;
};
template <class T>
requires std::is_base_of_v<Object, T>
struct BlackboardStored<T*> {
    using Type = Ref<T>;
};

} // namespace detail

// Named, typed variables in the order they were created, shared by a graph's tasks and by the
// code around it. A variable keeps the type it was created with: a value of another type is
// logged and ignored.
class Blackboard {
public:
    // Creates the variable when it is missing. False (and a log line) on a type mismatch.
    template <class T>
    bool Set(std::string_view name, T&& value) {
        using Stored = typename detail::BlackboardStored<std::remove_cvref_t<T>>::Type;
        return SetAny(name, TypeId::Of<Stored>(), std::any(Stored(std::forward<T>(value))));
    }

    // The value, or nothing when the variable is missing, has no value or holds another type.
    template <class T>
    std::optional<T> Get(std::string_view name) const {
        const BlackboardVariable* variable = Find(name);
        if (!variable) return std::nullopt;
        if (const T* value = std::any_cast<T>(&variable->value)) return *value;
        return std::nullopt;
    }

    const BlackboardVariable* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<BlackboardVariable>& Variables() const { return _variables; }

    // Sets a type-erased value (an empty one clears it). Same rules as Set.
    bool SetAny(std::string_view name, TypeId type, std::any value);
    // Adds the variable when it is missing; an existing one keeps its value. A type clash is
    // reported (naming `source`) and the existing variable stays.
    void AddDefault(const BlackboardVariable& variable, std::string_view source);

    void RemapRefs(const RefRemap& remap);

private:
    std::vector<BlackboardVariable> _variables;
};

// [{"name": "speed", "type": "float", "value": 2.5}, ...]; "value" may be left out or null for
// "no value". An entry with an unknown type or a repeated name is reported and left out; a value
// of the wrong kind is reported and the variable has no value.
template <>
struct JsonTraits<Blackboard> {
    static void Read(const boost::json::value& json, Blackboard& target, ReadContext& context);
    static boost::json::value Write(const Blackboard& value);
};

// Reads one variable declaration; false when it cannot be used (reported in the context).
bool ReadBlackboardVariable(const boost::json::value& json, BlackboardVariable& out, ReadContext& context);

} // namespace engine
