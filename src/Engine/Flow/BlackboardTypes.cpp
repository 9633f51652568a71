/*
 * Keeps one shared list of the value types that variables may hold, searched in order by name or
 * by type. Access goes through State, which adds the built-in types first, so they win over later
 * registrations of the same name or type. Entries are never removed.
 */
#include "Engine/Flow/BlackboardTypes.h"

#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Transform.h"

namespace engine {
namespace {

struct TypesState {
    // Held by pointer so that an Entry keeps its address when the vector reallocates; Find hands
    // that address out.
    std::vector<std::unique_ptr<BlackboardTypes::Entry>> entries;
    bool builtIns = false;
};

// Built in on first use, so that blackboards work before any start-up registration.
TypesState& State() {
    static TypesState state;
    if (!state.builtIns) {
        // Set before registering: each Register call comes back here through Add, and would start
        // over without end if the flag were still false.
        state.builtIns = true;
        BlackboardTypes::Register<bool>("bool");
        BlackboardTypes::Register<int>("int");
        BlackboardTypes::Register<float>("float");
        BlackboardTypes::Register<std::string>("string");
        BlackboardTypes::Register<Vector2>("Vector2");
        BlackboardTypes::Register<Vector3>("Vector3");
        BlackboardTypes::Register<Ref<Transform>>("Transform");
        BlackboardTypes::Register<Ref<GameObject>>("GameObject");
    }
    return state;
}

} // namespace

void BlackboardTypes::Add(Entry entry) {
    auto& state = State();
    for (const auto& existing : state.entries) {
        // Either match is enough: int under the new name "integer" is refused, because "int"
        // already holds that type.
        if (existing->name == entry.name || existing->type == entry.type) {
            Log::Error("Blackboard type '{}' is registered twice", entry.name);
            return;
        }
    }
    state.entries.push_back(std::make_unique<Entry>(std::move(entry)));
}

const BlackboardTypes::Entry* BlackboardTypes::Find(std::string_view name) {
    for (const auto& entry : State().entries)
        if (entry->name == name) return entry.get();
    return nullptr;
}

const BlackboardTypes::Entry* BlackboardTypes::Find(TypeId type) {
    for (const auto& entry : State().entries)
        if (entry->type == type) return entry.get();
    return nullptr;
}

std::string BlackboardTypes::NameOf(TypeId type) {
    if (const Entry* entry = Find(type)) return entry->name;
    return type.DebugName();
}

} // namespace engine
