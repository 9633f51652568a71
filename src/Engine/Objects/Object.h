#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Base of every engine-owned object (scene objects and their components). The engine owns them;
// everything else holds a Ref, which reads as null once the object is destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object: its own instance id and handle slot.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;

    // Unique for the whole run, never reused.
    std::int32_t GetInstanceId() const { return _instanceId; }
    // Marked by Destroy; the object stops receiving hooks but stays alive until the destroy flush.
    virtual bool IsDestroying() const = 0;

    std::uint32_t HandleSlot() const { return _slot; }
    std::uint32_t HandleGeneration() const;

private:
    std::int32_t _instanceId;
    std::uint32_t _slot;
};

// The table behind every Ref: one slot per live object, a generation per slot bumped on release.
class HandleTable {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    static std::uint32_t Acquire(Object* object);
    static void Release(std::uint32_t slot);
    // Every handle read comes through here, so it stays in line: the table's start and size are
    // kept beside the vector, constant-initialised, so no call or guard runs per read.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation) {
        if (slot >= s_size) return nullptr;
        const Slot& s = s_data[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static std::uint32_t Generation(std::uint32_t slot) { return s_data[slot].generation; }
    static std::size_t LiveCount();

private:
    static std::vector<Slot>& Slots();
    // Slots().data() and size(), refreshed whenever the table grows.
    static inline Slot* s_data = nullptr;
    static inline std::size_t s_size = 0;
};

inline std::uint32_t Object::HandleGeneration() const { return HandleTable::Generation(_slot); }

} // namespace engine
