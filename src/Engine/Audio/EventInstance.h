#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "Engine/Audio/AudioResult.h"
#include "Engine/Reflection/Json.h"

namespace engine {

// A playable copy of an audio event: a 64-bit generation-checked handle made by
// AudioSystem::CreateInstance. Zero is the null handle. Once released (or when it never was valid)
// every call does nothing and returns InvalidHandle, so stopping or releasing twice is harmless.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(std::uint64_t handle) : _handle(handle) {}

    std::uint64_t handle() const { return _handle; }
    // Made, not yet released, and not stale.
    bool IsValid() const;

    // Plays from the start (again, when it was playing).
    AudioResult Start();
    // Now: silent at once. FadeOut: fades for AudioSystem::FadeOutSeconds, still playing meanwhile.
    AudioResult Stop(StopMode mode);
    // The handle ends here; a sound still playing plays on until it stops by itself or fades.
    AudioResult Release();
    // The event must have the parameter and the parameter the label.
    AudioResult SetParameterLabel(std::string_view parameter, std::string_view label);
    // Playing or fading out.
    bool IsPlaying() const;

    friend bool operator==(const EventInstance&, const EventInstance&) = default;

private:
    std::uint64_t _handle = 0;
};

// A live instance cannot come from a file: content holds only null ("no instance"), and an instance
// is written as null too.
template <>
struct JsonTraits<EventInstance> {
    static void Read(const boost::json::value& json, EventInstance& target, ReadContext& context);
    static boost::json::value Write(const EventInstance&) { return nullptr; }
};

} // namespace engine

template <>
struct std::hash<engine::EventInstance> {
    std::size_t operator()(const engine::EventInstance& instance) const noexcept {
        return std::hash<std::uint64_t>()(instance.handle());
    }
};
