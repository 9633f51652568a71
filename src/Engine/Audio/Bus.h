#pragma once

#include <string>
#include <string_view>

#include "Engine/Audio/AudioResult.h"

namespace engine {

// A mixer bus of the bank, by path ("bus:/music"). A bus that the bank does not list is not
// valid: SetMute does nothing and returns InvalidHandle, GetMute gives false.
class Bus {
public:
    Bus() = default;
    explicit Bus(std::string path) : _path(std::move(path)) {}

    const std::string& path() const { return _path; }
    bool IsValid() const;
    AudioResult SetMute(bool muted);
    bool GetMute() const;

private:
    std::string _path;
};

} // namespace engine
