#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Scenes/Assets.h"
#include "Game/ObjectsPalette/SpritesToPrefabConverterVariant.h"

namespace Game {

// Settings of the editor's sprite-to-template conversion; the game only carries them. The
// material is named by its content id.
class SpritesToPrefabConverter final : public engine::DataAsset {
private:
    std::string prefabsDestinationPath;
    std::string name;
    float zPosition = 0.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::string material;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float scale = 1.0f;
    std::vector<SpritesToPrefabConverterVariant> variants_;

    BOOST_DESCRIBE_CLASS(SpritesToPrefabConverter, (), (), (),
                         (prefabsDestinationPath, name, zPosition, sortingLayer, sortingOrder, material, color, scale,
                          variants_))
};

} // namespace Game
