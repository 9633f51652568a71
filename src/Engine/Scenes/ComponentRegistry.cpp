/*
 * Keeps one table of component types for the whole program, keyed by registered name, and a
 * reverse map from C++ type to that name. Registration fills both; the lookups then lead from a
 * name in a file to the way to create and bind it, or from a live component back to its name.
 */
#include "Engine/Scenes/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

struct RegistryState {
    std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};

// Built on the first call, so it is ready for registrations that run during static initialisation.
RegistryState& State() {
    static RegistryState state;
    return state;
}

} // namespace

void ComponentRegistry::Add(Entry entry, std::type_index type) {
    auto& state = State();
    // The first registration wins, and returning here leaves both maps as they were.
    if (state.byName.count(entry.name)) {
        Log::Error("Component type '{}' is registered twice", entry.name);
        return;
    }
    // A type registered under two names can be found by either, but NameOf gives the later one.
    state.names[type] = entry.name;
    // Copied first because the next statement moves the entry, its name included.
    std::string name = entry.name;
    state.byName.emplace(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto& byName = State().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second;
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
    auto& names = State().names;
    auto it = names.find(std::type_index(typeid(component)));
    return it == names.end() ? std::string_view() : std::string_view(it->second);
}

} // namespace engine
