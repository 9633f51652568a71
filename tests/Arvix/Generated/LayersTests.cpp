/*
 * Checks the layer constants against the project's physics settings in both directions: each
 * listed constant must name its slot, and each slot without a constant must be unnamed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string_view>

#include "Arvix/Generated/Layers.h"
#include "Engine/Physics/PhysicsSettings.h"

namespace {

using Client_x_::Scripts::Generated::Layers;

// The layer constants name the layers of the project's physics settings, number for number.
TEST(LayersTest, ConstantsMatchTheProjectsPhysicsLayers) {
    struct Layer {
        std::string_view name;
        int number;
    };
    // A new layer constant has to be added to this list as well, or its slot is reported as having
    // none.
    const Layer layers[] = {
        {Layers::DEFAULT, Layers::DEFAULT_INT},
        {Layers::TRANSPARENT_FX, Layers::TRANSPARENT_FX_INT},
        {Layers::IGNORE_RAYCAST, Layers::IGNORE_RAYCAST_INT},
        {Layers::WATER, Layers::WATER_INT},
        {Layers::UI, Layers::UI_INT},
        {Layers::PLAYER, Layers::PLAYER_INT},
        {Layers::ONLY_WITH_PLAYER, Layers::ONLY_WITH_PLAYER_INT},
        {Layers::JUST_NOT_WITH_PLAYER, Layers::JUST_NOT_WITH_PLAYER_INT},
        {Layers::ONLY_WITH_EACH_OTHER, Layers::ONLY_WITH_EACH_OTHER_INT},
        {Layers::WITH_NOTHING, Layers::WITH_NOTHING_INT},
        {Layers::JUST_NOT_WITH_EACH_OTHER, Layers::JUST_NOT_WITH_EACH_OTHER_INT},
        {Layers::SPECIAL, Layers::SPECIAL_INT},
        {Layers::ONLY_WITH_SPECIAL, Layers::ONLY_WITH_SPECIAL_INT},
        {Layers::JUST_NOT_WITH_SPECIAL, Layers::JUST_NOT_WITH_SPECIAL_INT},
        {Layers::GROUND, Layers::GROUND_INT},
        {Layers::JUST_WITH_GROUND, Layers::JUST_WITH_GROUND_INT},
    };
    const auto settings =
        engine::PhysicsSettings::Load(std::filesystem::path(GAME_CONTENT_DIR) / "project" / "physics.json");
    // Stops here when the settings did not load, since they are dereferenced below.
    ASSERT_TRUE(settings);
    std::set<int> numbers;
    for (const Layer& layer : layers) {
        // Both bounds are asserted before the number is used as an index into layerNames.
        ASSERT_GE(layer.number, 0);
        ASSERT_LT(layer.number, engine::PhysicsSettings::LayerCount);
        EXPECT_EQ(settings->layerNames[layer.number], layer.name);
        numbers.insert(layer.number);
    }
    // The reverse check: naming a further layer in physics.json without giving it a constant here
    // fails the test.
    for (int i = 0; i < engine::PhysicsSettings::LayerCount; ++i) {
        if (numbers.contains(i)) continue;
        EXPECT_EQ(settings->layerNames[i], "") << "layer " << i << " has no constant";
    }
}

} // namespace
