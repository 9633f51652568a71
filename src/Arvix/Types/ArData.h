#pragma once

#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"

namespace Arvix::Types {

// Base of data assets (level and challenge data).
class ArData : public engine::DataAsset, public virtual engine::RootObject {
protected:
    ArData() = default;
};

} // namespace Arvix::Types
