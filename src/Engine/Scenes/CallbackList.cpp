/*
 * Turns the callback lists in scene JSON into calls on live objects. Read resolves each item to a
 * receiver, a registered operation and an int argument, so Invoke needs no lookup by name and only
 * checks that the target and operation are there. Operations come from a process-wide list filled
 * through Add, plus a built-in SetActive for GameObject. An operation has to be registered before
 * a list naming it is read, or that item is dropped.
 */
#include "Engine/Scenes/CallbackList.h"

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RefJson.h"

namespace engine {
namespace {

std::vector<SceneCallbackRegistry::Operation>& Operations() {
    static std::vector<SceneCallbackRegistry::Operation> operations;
    return operations;
}

// The cast is unchecked. It relies on Read pairing this operation only with a GameObject receiver.
void SetActive(Object& object, int active) { static_cast<GameObject&>(object).SetActive(active != 0); }

} // namespace

void SceneCallbackRegistry::Add(Operation operation) {
    // The first registration of a type and name wins. Since Find answers for the built-in
    // SetActive first, that one cannot be replaced either.
    if (Find(operation.type, operation.name)) return;
    Operations().push_back(std::move(operation));
}

const SceneCallbackRegistry::Operation* SceneCallbackRegistry::Find(std::type_index type, std::string_view name) {
    // Static because its address is returned and stored in callback entries.
    static const Operation setActive{typeid(GameObject), "SetActive", Argument::Bool, &SetActive};
    if (type == std::type_index(typeid(GameObject)) && name == "SetActive") return &setActive;
    for (const auto& operation : Operations())
        if (operation.type == type && operation.name == name) return &operation;
    // Types are compared exactly, so an operation registered for a base class is not found for a
    // derived one.
    return nullptr;
}

void CallbackList::Invoke() const {
    for (const auto& entry : _entries) {
        Object* target = entry.target.get();
        if (!target || !entry.operation) continue;
        // Caught per entry, so one throwing callback is logged and the rest of the list still
        // runs.
        try {
            entry.operation->call(*target, entry.argument);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("scene callback {}", entry.operation->name));
        }
    }
}

void JsonTraits<CallbackList>::Read(const boost::json::value& json, CallbackList& target, ReadContext& context) {
    // An explicit null empties the list, whereas a value of the wrong shape is reported below and
    // leaves the target as it was.
    if (json.is_null()) {
        target.Clear();
        return;
    }
    const auto* list = json.if_array();
    if (!list) {
        context.Fail("a callback list must be a list of {target, type, method, argument}");
        return;
    }
    // Collected apart and moved into the target at the end. A bad item is dropped on its own: if
    // the second of three fails, the first and third remain, in file order.
    CallbackList result;
    for (std::size_t i = 0; i < list->size(); ++i) {
        JsonIndexScope index(context, i);
        const auto* item = (*list)[i].if_object();
        const auto* type = item ? item->if_contains("type") : nullptr;
        const auto* method = item ? item->if_contains("method") : nullptr;
        const auto* targetJson = item ? item->if_contains("target") : nullptr;
        if (!type || !type->is_string() || !method || !method->is_string() || !targetJson) {
            context.Fail("a callback needs \"target\", \"type\" and \"method\"; dropped");
            continue;
        }
        Ref<GameObject> object;
        {
            JsonFieldScope field(context, "target");
            // Reading the reference reports its own errors, so a grown count is enough to drop the
            // item without a second message.
            const std::size_t before = context.errors.size();
            engine::Read(*targetJson, object, context);
            if (context.errors.size() != before) continue;
        }
        std::string_view typeName = type->get_string();
        // The name "GameObject" means the target object itself receives the call. Any other name
        // must be a registered component type, looked up on that object.
        std::type_index typeId = typeid(GameObject);
        Object* receiver = object.get();
        if (typeName != "GameObject") {
            const ComponentRegistry::Entry* registered = ComponentRegistry::Find(typeName);
            if (!registered) {
                context.Fail(fmt::format("unknown component type '{}'; callback dropped", typeName));
                continue;
            }
            typeId = registered->type;
            // Cleared so that the GameObject can never stand in for a missing component; it stays
            // null when the search finds none.
            receiver = nullptr;
            if (object) {
                for (std::size_t c = 0; c < object->componentCount() && !receiver; ++c) {
                    Component* candidate = object->GetComponentAt(c);
                    // Compares the component's concrete type and stops at the first match. With
                    // two components of the same type, the one with the lower index gets the call.
                    if (std::type_index(typeid(*candidate)) == typeId) receiver = candidate;
                }
            }
        }
        // Looked up before the receiver is checked, so a misspelt method is reported as such even
        // when the target also lacks the component.
        const auto* operation = SceneCallbackRegistry::Find(typeId, std::string_view(method->get_string()));
        if (!operation) {
            context.Fail(fmt::format("{} has no scene operation '{}'; callback dropped", typeName,
                                     std::string_view(method->get_string())));
            continue;
        }
        if (!receiver) {
            context.Fail(fmt::format("the target has no {}; callback dropped", typeName));
            continue;
        }
        int argument = 0;
        const auto* arg = item->if_contains("argument");
        using Kind = SceneCallbackRegistry::Argument;
        // No conversion between kinds: a Bool operation refuses 1, and an int operation refuses
        // true and 1.0. An operation without an argument accepts a missing or null one.
        bool argumentOk = operation->argument == Kind::None   ? (!arg || arg->is_null())
                          : operation->argument == Kind::Bool ? (arg && arg->is_bool())
                                                              : (arg && arg->is_int64());
        if (!argumentOk) {
            const char* wanted = operation->argument == Kind::None   ? "no argument"
                                 : operation->argument == Kind::Bool ? "a bool argument"
                                                                     : "an int argument";
            context.Fail(fmt::format("{}.{} takes {}; callback dropped", typeName, operation->name, wanted));
            continue;
        }
        // Bools travel as 1 or 0 in the same int field, and an operation that takes no argument
        // gets 0.
        if (arg && arg->is_bool()) argument = arg->get_bool() ? 1 : 0;
        if (arg && arg->is_int64()) argument = static_cast<int>(arg->get_int64());
        result.Add({Ref<Object>(receiver), operation, argument});
    }
    target = std::move(result);
}

boost::json::value JsonTraits<CallbackList>::Write(const CallbackList& value) {
    boost::json::array list;
    for (const auto& entry : value.entries()) {
        boost::json::object item;
        item["method"] = entry.operation ? entry.operation->name : std::string();
        item["argument"] = entry.argument;
        list.push_back(std::move(item));
    }
    return list;
}

} // namespace engine
