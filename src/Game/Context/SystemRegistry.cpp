/*
 * Maps schedule names to constructors, checking each name against SystemSchedule() before storing
 * it. Register reports refusals through its result and the log, and Find hands out what was
 * stored.
 */
#include "Game/Context/SystemRegistry.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Game/Context/SystemSchedule.h"

namespace Game {
namespace {

// Names must match exactly, including case. The pointer stays valid because the schedule is a
// static array.
const ScheduleEntry* FindEntry(std::string_view name) {
    for (const ScheduleEntry& entry : SystemSchedule())
        if (entry.Name == name) return &entry;
    return nullptr;
}

} // namespace

SystemRegistry& SystemRegistry::Global() {
    static SystemRegistry registry;
    return registry;
}

bool SystemRegistry::Register(std::string_view name, Factory factory) {
    const ScheduleEntry* entry = FindEntry(name);
    // Removal rows are refused because they bring their own AddRemoval function and need no
    // constructor.
    if (!entry || entry->Slot == ScheduleSlot::OneFrame) {
        // A misspelt name would otherwise never be built, silently.
        engine::Log::Error("SystemRegistry: '{}' is not a system of the schedule; not registered", name);
        return false;
    }
    if (!factory) {
        engine::Log::Error("SystemRegistry: '{}' was given no constructor; not registered", name);
        return false;
    }
    if (_factories.contains(std::string(name))) {
        engine::Log::Error("SystemRegistry: '{}' is registered already; the first registration stays", name);
        return false;
    }
    _factories.emplace(std::string(name), std::move(factory));
    return true;
}

// The pointer refers into the map; later registrations leave it valid, but Clear() does not.
const SystemRegistry::Factory* SystemRegistry::Find(std::string_view name) const {
    const auto it = _factories.find(std::string(name));
    return it == _factories.end() ? nullptr : &it->second;
}

} // namespace Game
