/*
 * Keeps named, typed variables in a list and converts them to and from JSON. Each value is a
 * std::any beside its type id, and the registry entry for that type supplies the read, write and
 * remap functions. The first type stored under a name stays: SetAny refuses a different one and
 * AddDefault leaves the existing variable alone. Reading a list reports a bad variable to the
 * context and goes on with the next.
 */
#include "Engine/Flow/Blackboard.h"

#include "Engine/Core/Log.h"
#include "Engine/Flow/BlackboardTypes.h"

namespace engine {

const BlackboardVariable* Blackboard::Find(std::string_view name) const {
    for (const auto& variable : _variables)
        if (variable.name == name) return &variable;
    return nullptr;
}

// Adds the variable when the name is new. No conversion is tried: giving a float to an int
// variable logs an error, returns false and keeps the old value.
bool Blackboard::SetAny(std::string_view name, TypeId type, std::any value) {
    for (auto& variable : _variables) {
        if (variable.name != name) continue;
        if (variable.type != type) {
            Log::Error("Blackboard: variable '{}' holds a {}; a {} value was not set", name,
                       BlackboardTypes::NameOf(variable.type), BlackboardTypes::NameOf(type));
            return false;
        }
        variable.value = std::move(value);
        return true;
    }
    _variables.push_back({std::string(name), type, std::move(value)});
    return true;
}

// An existing variable wins even when the types agree, so defaults never overwrite a value the
// owner already set.
void Blackboard::AddDefault(const BlackboardVariable& variable, std::string_view source) {
    if (const BlackboardVariable* existing = Find(variable.name)) {
        if (existing->type != variable.type) {
            Log::Error(
                "{}: blackboard variable '{}' is declared as a {}, but the owner's blackboard holds a {}; "
                "the owner's is kept",
                source, variable.name, BlackboardTypes::NameOf(variable.type), BlackboardTypes::NameOf(existing->type));
        }
        return;
    }
    _variables.push_back(variable);
}

void Blackboard::RemapRefs(const RefRemap& remap) {
    for (auto& variable : _variables) {
        const BlackboardTypes::Entry* entry = BlackboardTypes::Find(variable.type);
        // Values whose type is unregistered or has no remap function are left as they are.
        if (entry && entry->remap) entry->remap(variable.value, remap);
    }
}

// The name and type are checked before anything is assigned, so a false return leaves `out`
// untouched. A problem inside the value does not make it return false.
bool ReadBlackboardVariable(const boost::json::value& json, BlackboardVariable& out, ReadContext& context) {
    const auto* object = json.if_object();
    if (!object) {
        detail::ExpectedKind(context, "an object with \"name\", \"type\" and \"value\"", json);
        return false;
    }
    const auto* name = object->if_contains("name");
    if (!name || !name->is_string() || name->get_string().empty()) {
        JsonFieldScope scope(context, "name");
        context.Fail("a blackboard variable needs a non-empty \"name\"");
        return false;
    }
    const auto* type = object->if_contains("type");
    const BlackboardTypes::Entry* entry =
        type && type->is_string() ? BlackboardTypes::Find(std::string_view(type->get_string())) : nullptr;
    if (!entry) {
        JsonFieldScope scope(context, "type");
        if (type && type->is_string())
            context.Fail(fmt::format("unknown blackboard type '{}'", std::string_view(type->get_string())));
        else context.Fail("a blackboard variable needs a \"type\" naming a blackboard type");
        return false;
    }
    out.name = std::string(name->get_string());
    out.type = entry->type;
    // A missing or null value leaves the variable declared but empty; Write turns that back into
    // null.
    out.value.reset();
    if (const auto* value = object->if_contains("value"); value && !value->is_null()) {
        JsonFieldScope scope(context, "value");
        entry->read(*value, out.value, context);
    }
    for (const auto& member : *object) {
        if (member.key() != "name" && member.key() != "type" && member.key() != "value") context.Unknown(member.key());
    }
    return true;
}

void JsonTraits<Blackboard>::Read(const boost::json::value& json, Blackboard& target, ReadContext& context) {
    if (json.is_null()) {
        target = Blackboard();
        return;
    }
    const auto* array = json.if_array();
    // Anything but a list or null is reported and leaves the target as it was.
    if (!array) return detail::ExpectedKind(context, "a list of variables", json);
    Blackboard result;
    for (std::size_t i = 0; i < array->size(); ++i) {
        JsonIndexScope scope(context, i);
        BlackboardVariable variable;
        if (!ReadBlackboardVariable((*array)[i], variable, context)) continue;
        // Must come before SetAny, which would let a second variable of the same name and type
        // replace the first one's value.
        if (result.Has(variable.name)) {
            JsonFieldScope field(context, "name");
            context.Fail(fmt::format("blackboard variable '{}' is declared twice; the first is kept", variable.name));
            continue;
        }
        result.SetAny(variable.name, variable.type, std::move(variable.value));
    }
    // The list is built aside and replaces the target whole, so variables it held before do not
    // survive.
    target = std::move(result);
}

boost::json::value JsonTraits<Blackboard>::Write(const Blackboard& value) {
    boost::json::array array;
    for (const auto& variable : value.Variables()) {
        const BlackboardTypes::Entry* entry = BlackboardTypes::Find(variable.type);
        boost::json::object item;
        item.emplace("name", variable.name);
        // An unregistered type has no writer, so its debug name is written with a null value.
        item.emplace("type", entry ? entry->name : variable.type.DebugName());
        item.emplace("value",
                     entry && variable.value.has_value() ? entry->write(variable.value) : boost::json::value(nullptr));
        array.push_back(std::move(item));
    }
    return array;
}

} // namespace engine
