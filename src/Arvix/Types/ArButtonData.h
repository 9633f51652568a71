#pragma once

#include "Engine/Scenes/Assets.h"

namespace Arvix::Types {

// The styling asset a button record may carry; the game supplies the concrete kind.
class ArButtonData : public engine::DataAsset {
protected:
    ArButtonData() = default;
};

} // namespace Arvix::Types
