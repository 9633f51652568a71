#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include "Engine/Flow/ActionTask.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Engine/Flow/ConditionTask.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace engine {

enum class TaskKind { Action, Condition };

namespace detail {

// Every BlackboardParam among the members a task class describes (its described public bases
// included), with the member's name.
template <class T, class F>
void ForEachBlackboardParam(T& object, F& visit) {
    namespace bd = boost::describe;
    if constexpr (bd::has_describe_bases<T>::value) {
        boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_public>>([&](auto base) {
            using Base = typename decltype(base)::type;
            if constexpr (DescribedRecord<Base>) ForEachBlackboardParam<Base>(static_cast<Base&>(object), visit);
        });
    }
    if constexpr (bd::has_describe_members<T>::value) {
        boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_any_access>>([&](auto member) {
            using Member = std::remove_cvref_t<decltype(object.*member.pointer)>;
            if constexpr (std::is_base_of_v<BlackboardParamBase, Member>) visit(object.*member.pointer, member.name);
        });
    }
}

} // namespace detail

// Task types by the names graph files give in "type". A task's fields are the members its class
// describes with BOOST_DESCRIBE_CLASS (private ones included), read through the JSON binding;
// its BlackboardParam fields are bound to the graph's blackboard when the graph creates it.
class TaskFactory {
public:
    using ParamVisitor = std::function<void(BlackboardParamBase&, std::string_view field)>;

    struct Entry {
        std::string name;
        TypeId type;
        TaskKind kind = TaskKind::Action;
        std::function<std::unique_ptr<Task>()> create;
        // Reads the task's entry in the graph file (the object with "type" and the fields).
        std::function<void(Task&, const boost::json::value&, ReadContext&)> read;
        std::function<bool(std::string_view)> hasField;
        std::function<void(Task&, const ParamVisitor&)> forEachParam;
    };

    // Also registers T with the type registry under the same name (unless T is registered there
    // already), so that the framework can inject tasks made by name. A class that needs its own
    // description there (bases, marked members) is registered with the type registry first.
    // A name registered twice is logged and the first registration kept.
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<ActionTask, T> || std::is_base_of_v<ConditionTask, T>,
                      "a task is an ActionTask or a ConditionTask");
        static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>, "a task is created by name");
        Entry entry;
        entry.name = name;
        entry.type = TypeId::Of<T>();
        entry.kind = std::is_base_of_v<ActionTask, T> ? TaskKind::Action : TaskKind::Condition;
        entry.create = [] { return std::unique_ptr<Task>(new T()); };
        entry.read = [](Task& task, const boost::json::value& json, ReadContext& context) {
            if constexpr (JsonBindable<T>) engine::Read(json, dynamic_cast<T&>(task), context);
        };
        entry.hasField = [](std::string_view field) {
            if constexpr (DescribedRecord<T>) return detail::RecordHasMember<T>(field);
            else return false;
        };
        entry.forEachParam = [](Task& task, const ParamVisitor& visit) {
            detail::ForEachBlackboardParam<T>(dynamic_cast<T&>(task), visit);
        };
        if (!Add(std::move(entry))) return;
        if (!TypeRegistry::Global().Find<T>()) RegisterClass<T>(TypeRegistry::Global(), std::move(name));
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(TypeId type);

private:
    static bool Add(Entry entry);
};

} // namespace engine
