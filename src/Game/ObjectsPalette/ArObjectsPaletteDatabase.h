/*
 * Holds the settings of the objects palette and answers the database interface from them. Brushes
 * and the button size range come straight from the fields, while the entry list is empty on every
 * call, whatever groups are stored.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Scenes/RefJson.h"
#include "Game/ObjectsPalette/ArObjectPaletteGroupContainer.h"
#include "Game/ObjectsPalette/ArObjectsPaletteDatabaseBase.h"

namespace Game {

// The objects palette: groups of templates. Building palette entries is editor work.
class ArObjectsPaletteDatabase final : public ArObjectsPaletteDatabaseBase {
public:
    std::string Title() const override { return "Objects Palette"; }
    const std::vector<engine::AssetRef<ArBrushBase>>& GetBrushes() const override { return brushes; }
    std::vector<ArObjectPalette> CreatePaletteObjects() override { return {}; }
    // Gives (50, 150) until loaded data replaces the defaults below.
    std::pair<float, float> GetButtonSizeRange() const override { return {buttonPreviewMinSize, buttonPreviewMaxSize}; }

private:
    float buttonPreviewMinSize = 50.0f;
    float buttonPreviewMaxSize = 150.0f;
    bool usePath = false;
    std::string pathToPrefabs;
    std::vector<engine::AssetRef<ArBrushBase>> brushes;
    std::vector<ArObjectPaletteGroupContainer> objectsGroupContainers;
    int prevCountObj_ = 0;
    // Not saved.
    std::vector<ArObjectPalette> objectPalettes_;

    // Code that walks the description sees just the members named here, so a new field has to be
    // added to this list to be included; objectPalettes_ is left out and stays unsaved.
    BOOST_DESCRIBE_CLASS(ArObjectsPaletteDatabase, (), (), (),
                         (buttonPreviewMinSize, buttonPreviewMaxSize, usePath, pathToPrefabs, brushes,
                          objectsGroupContainers, prevCountObj_))
};

} // namespace Game
