/*
 * Holds the settings of the sprites palette and serves its brushes and button size range through
 * the common database interface. It keeps a sprite path but no groups, and its entry list is empty
 * on every call.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Scenes/RefJson.h"
#include "Game/ObjectsPalette/ArObjectsPaletteDatabaseBase.h"

namespace Game {

// The sprites palette. Building palette entries is editor work.
class ArSpritesPaletteDatabase final : public ArObjectsPaletteDatabaseBase {
public:
    std::string Title() const override { return "Sprites Palette"; }
    // Refers to the member itself, so the result must not outlive this database.
    const std::vector<engine::AssetRef<ArBrushBase>>& GetBrushes() const override { return brushes; }
    std::vector<ArObjectPalette> CreatePaletteObjects() override { return {}; }
    std::pair<float, float> GetButtonSizeRange() const override { return {buttonPreviewMinSize, buttonPreviewMaxSize}; }

private:
    float buttonPreviewMinSize = 50.0f;
    float buttonPreviewMaxSize = 150.0f;
    std::string pathToSprites;
    std::vector<engine::AssetRef<ArBrushBase>> brushes;
    int prevCountObj_ = 0;
    // Not saved.
    std::vector<ArObjectPalette> objectPalettes_;

    // The base list is empty, so the description covers this class's own members and none
    // inherited.
    BOOST_DESCRIBE_CLASS(ArSpritesPaletteDatabase, (), (), (),
                         (buttonPreviewMinSize, buttonPreviewMaxSize, pathToSprites, brushes, prevCountObj_))
};

} // namespace Game
