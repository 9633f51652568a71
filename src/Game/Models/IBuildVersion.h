#pragma once

#include <string>

#include "Engine/Reflection/RootObject.h"

namespace Game {

// The text that identifies the running build.
class IBuildVersion : public virtual engine::RootObject {
public:
    ~IBuildVersion() override = default;
    virtual std::string Version() const = 0;
};

} // namespace Game
