#pragma once

#include <utility>
#include <vector>

#include "Arvix/Types/ArDatabase.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/ObjectsPalette/ArBrushBase.h"
#include "Game/ObjectsPalette/ArObjectPalette.h"

namespace Game {

// A palette database: the brushes it offers, its entries and the preview button size range.
class ArObjectsPaletteDatabaseBase : public Arvix::Types::ArDatabase {
public:
    virtual bool DefaultPalette() const { return false; }
    virtual const std::vector<engine::AssetRef<ArBrushBase>>& GetBrushes() const = 0;
    virtual std::vector<ArObjectPalette> CreatePaletteObjects() = 0;
    // (minimum, maximum).
    virtual std::pair<float, float> GetButtonSizeRange() const = 0;

protected:
    ArObjectsPaletteDatabaseBase() = default;
};

} // namespace Game
