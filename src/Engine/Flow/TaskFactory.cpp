/*
 * Holds the registered task types in one map that is built on first use, so registration works
 * during static initialisation too. Entries are not removed, so pointers from Find stay valid
 * until static destruction.
 */
#include "Engine/Flow/TaskFactory.h"

#include <map>
#include <memory>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

struct FactoryState {
    std::map<std::string, std::unique_ptr<TaskFactory::Entry>, std::less<>> byName;
};

FactoryState& State() {
    static FactoryState state;
    return state;
}

} // namespace

bool TaskFactory::Add(Entry entry) {
    auto& state = State();
    if (state.byName.count(entry.name)) {
        Log::Error("Task type '{}' is registered twice", entry.name);
        return false;
    }
    // Copied first, because the entry is moved away in the next statement.
    std::string name = entry.name;
    state.byName.emplace(std::move(name), std::make_unique<Entry>(std::move(entry)));
    return true;
}

const TaskFactory::Entry* TaskFactory::Find(std::string_view name) {
    auto& byName = State().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

// Scans in name order: a type registered as both "Jump" and "Hop" gives the "Hop" entry.
const TaskFactory::Entry* TaskFactory::Find(TypeId type) {
    for (const auto& [name, entry] : State().byName)
        if (entry->type == type) return entry.get();
    return nullptr;
}

} // namespace engine
