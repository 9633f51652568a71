/*
 * Checks that ResolveAtlas picks by screen width, on both sides of the bound: 3839 gives the hd
 * atlas, 3840 the uhd one.
 */
#include <gtest/gtest.h>

#include "Engine/Loop/Application.h"
#include "Game/Structs/AtlasVariants.h"
#include "Support/EngineTest.h"

namespace {

TEST(AtlasVariants, UltraHdFromAScreen3840Wide) {
    testing_support::ScopedEngine engine;
    Game::AtlasVariants atlas;
    atlas.hd.id = "hd";
    atlas.uhd.id = "uhd";
    engine::Screen::SetSize(3839, 2160);
    EXPECT_EQ(atlas.ResolveAtlas().id, "hd");
    engine::Screen::SetSize(3840, 2160);
    EXPECT_EQ(atlas.ResolveAtlas().id, "uhd");
}

} // namespace
