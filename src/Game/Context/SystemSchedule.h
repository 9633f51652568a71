#pragma once

#include <span>
#include <string_view>

#include "Ecs/Systems.h"

namespace Game {

// Where a schedule entry goes: a system of the physics-step list, a removal step of that list, or
// a system of the frame list.
enum class ScheduleSlot { FixedUpdate, OneFrame, Update };

struct ScheduleEntry {
    std::string_view Name;
    ScheduleSlot Slot;
    // For OneFrame entries: adds the removal step of the component kind to a list.
    void (*AddRemoval)(ecs::Systems& systems) = nullptr;
};

// The whole schedule in run order: the physics-step systems, then the one-frame removals that close
// that list, then the frame systems. The order matters: later systems read what earlier ones
// wrote in the same step.
std::span<const ScheduleEntry> SystemSchedule();

} // namespace Game
