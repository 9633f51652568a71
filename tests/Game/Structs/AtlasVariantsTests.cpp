#include <gtest/gtest.h>

#include "Engine/Loop/Application.h"
#include "Game/Structs/AtlasVariants.h"

namespace {

TEST(AtlasVariants, UltraHdFromAScreen3840Wide) {
    Game::AtlasVariants atlas;
    atlas.hd.id = "hd";
    atlas.uhd.id = "uhd";
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    engine::Screen::SetSize(3839, 2160);
    EXPECT_EQ(atlas.ResolveAtlas().id, "hd");
    engine::Screen::SetSize(3840, 2160);
    EXPECT_EQ(atlas.ResolveAtlas().id, "uhd");
    engine::Screen::SetSize(width, height);
}

} // namespace
