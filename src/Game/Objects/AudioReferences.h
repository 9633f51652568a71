#pragma once

#include <cstdint>

#include <boost/json/value.hpp>

#include "Arvix/Core/Guid.h"
#include "Engine/Reflection/Json.h"

namespace Game {

// The audio engine's reference to a sound event: its 16-byte id, copied by value. All zero is the
// unset reference. Kept independent of the audio engine so the data model does not depend on it.
struct EventReference {
    Arvix::Core::Guid Guid;

    bool IsNull() const { return Guid.IsEmpty(); }
    friend bool operator==(const EventReference&, const EventReference&) = default;
};

// The audio engine's handle of one playing event instance.
struct EventInstance {
    std::uint64_t Handle = 0;

    friend bool operator==(const EventInstance&, const EventInstance&) = default;
};

} // namespace Game

namespace engine {

// The id as GUID text; null or "" is the unset reference. Anything else is an error and the
// reference keeps its value.
template <>
struct JsonTraits<Game::EventReference> {
    static void Read(const boost::json::value& json, Game::EventReference& target, ReadContext& context);
    static boost::json::value Write(const Game::EventReference& value);
};

} // namespace engine
