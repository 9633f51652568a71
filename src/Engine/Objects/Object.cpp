#include "Engine/Objects/Object.h"

#include <cassert>

namespace engine {
namespace {

std::int32_t g_nextInstanceId = 1;
std::size_t g_live = 0;

// Never destroyed: objects may still release their slots while the process exits.
std::vector<std::uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<std::uint32_t>();
    return *slots;
}

} // namespace

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    // Slot 0 is never handed out, so a zeroed Ref is null.
    static auto* slots = [] {
        auto* made = new std::vector<Slot>(1);
        s_data = made->data();
        s_size = made->size();
        return made;
    }();
    return *slots;
}

std::uint32_t HandleTable::Acquire(Object* object) {
    auto& slots = Slots();
    ++g_live;
    if (!FreeSlots().empty()) {
        std::uint32_t slot = FreeSlots().back();
        FreeSlots().pop_back();
        slots[slot].object = object;
        return slot;
    }
    slots.push_back(Slot{object, 1});
    s_data = slots.data();
    s_size = slots.size();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

void HandleTable::Release(std::uint32_t slot) {
    auto& s = Slots()[slot];
    assert(s.object != nullptr);
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1; // generation 0 marks "never set"
    FreeSlots().push_back(slot);
    --g_live;
}

std::size_t HandleTable::LiveCount() { return g_live; }

Object::Object() : _instanceId(g_nextInstanceId++), _slot(HandleTable::Acquire(this)) {}

Object::~Object() { HandleTable::Release(_slot); }

} // namespace engine
