/*
 * Draws one posed skeleton, a disc with a box on its arm, through the SceneRenderer and reads
 * pixels back to see where its parts landed. The pose comes from the SkeletonAnimation on the same
 * object, so MakeSkeleton adds both components and names the data. Running frames advances the
 * animation, while Render shows the present pose and transform without advancing time. The content
 * root has to be set before a skeleton is made, since its data is found by id.
 */
#include "GraphicsTest.h"

#include <string>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Graphics/SceneRenderer.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::SkeletonAnimation;
using engine::SkeletonRenderer;
using engine::Vector3;
using graphics_test::GraphicsTest;

// A red disc of radius 1 on the root bone and a green 0.2 box on a hand two units to the right,
// at the end of an arm that the "turn" animation swings a quarter up in 0.5 s.
constexpr const char* Posed = "0c7d3b52-6a0e-4f55-9d41-6f3e2a9b8c11";

class SkeletonDrawing : public GraphicsTest {
protected:
    // The base set-up goes first, then the types and content root that loading the skeleton relies
    // on.
    void SetUp() override {
        GraphicsTest::SetUp();
        engine::RegisterAnimationTypes();
        engine::AssetIndex::SetContentRoot(GAME_TEST_DATA_DIR "/Animation");
    }

    SkeletonRenderer* MakeSkeleton(Vector3 position, const char* data = Posed, int order = 0) {
        engine::GameObject* object = engine::GameObject::Create("Skeleton");
        object->transform()->SetPosition(position);
        object->AddComponent<SkeletonAnimation>()->skeletonData.id = data;
        auto* renderer = object->AddComponent<SkeletonRenderer>();
        renderer->sortingOrder = order;
        return renderer;
    }
    // Pixel at world (x, y): 54 pixels per unit, y down.
    Rgba8 At(float x, float y) const {
        return image.At(static_cast<int>(480.0f + x * 54.0f), static_cast<int>(270.0f - y * 54.0f));
    }
    void Render() { scene.Render(image); }

    engine::Image image{960, 540};
    engine::SceneRenderer scene;
};

TEST_F(SkeletonDrawing, DrawsItsShapesWhereItsObjectIs) {
    MakeCamera();
    MakeSkeleton({-2, 1, 0});
    Render();
    EXPECT_EQ(At(-2, 1), Red) << "the body at the centre";
    EXPECT_EQ(At(-2.9f, 1), Red);
    EXPECT_EQ(At(-3.1f, 1), BackgroundPixel) << "nothing past the radius";
    EXPECT_EQ(At(-2, 2.1f), BackgroundPixel);
    // The point is 0.76 off in both directions, about 1.07 from the centre, so it is just outside
    // the radius of 1.
    EXPECT_EQ(At(-2.76f, 1.76f), BackgroundPixel) << "round, not square";
    EXPECT_EQ(At(0, 1), Green) << "the hand's box, two units along the arm";
}

TEST_F(SkeletonDrawing, FollowsTheAnimationAndTheTransform) {
    MakeCamera();
    SkeletonRenderer* renderer = MakeSkeleton({-2, -1, 0});
    renderer->GetComponent<SkeletonAnimation>()->animationState().SetAnimation(0, "turn", false);
    RunFrames(35); // past 0.5 s: the arm points up from (1, 0), the hand sits at (1, 1)
    Render();
    // The object's (-2, -1) plus the hand's (1, 1). The next check looks at (0, -1), where the
    // hand was before the turn.
    EXPECT_EQ(At(-1, 0), Green);
    EXPECT_EQ(At(0, -1), BackgroundPixel);

    // Mirrored and turned with its object, as a child of a rolling body is.
    renderer->transform()->SetLocalScale({-1, 1, 1});
    Render();
    // Mirroring makes the hand's offset (-1, 1), which lands on (-3, 0).
    EXPECT_EQ(At(-3, 0), Green);
    // The mirror has to be undone first: with it still set, the quarter turn would put the hand at
    // (-3, -2). Without it, (1, 1) turns to (-1, 1).
    renderer->transform()->SetLocalScale({1, 1, 1});
    renderer->transform()->SetEulerAngles({0, 0, 90});
    Render();
    EXPECT_EQ(At(-3, 0), Green);
}

TEST_F(SkeletonDrawing, SortsWithOtherRenderersByLayerAndOrder) {
    MakeCamera();
    struct Case {
        const char* name;
        const char* spriteLayer;
        int spriteOrder;
        int skeletonOrder;
        Rgba8 centre;
    };
    // The colour at the centre tells which was painted last, white for the sprite and red for the
    // disc. In the third case the sprite has order 100 but sits in an earlier layer, so red wins.
    const Case cases[] = {
        {"higher order on top", "Default", 1, 0, White},
        {"lower order beneath", "Default", -1, 0, Red},
        {"the layer goes before the order", "Background", 100, 0, Red},
        {"a later layer over any order", "Default+1", -100, 50, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SpriteRenderer* sprite = MakeSprite("Sprite", {0, 0, 0}, Color::white, c.spriteLayer, c.spriteOrder);
        SkeletonRenderer* skeleton = MakeSkeleton({0, 0, 0}, Posed, c.skeletonOrder);
        Render();
        EXPECT_EQ(At(0, 0), c.centre);
        // The sprite ends at 0.5 and the disc at 1, so 0.8 shows the disc whichever is on top.
        EXPECT_EQ(At(0.8f, 0), Red) << "the disc outside the sprite";
        engine::Destroy(sprite->gameObject());
        engine::Destroy(skeleton->gameObject());
        // Lets the destroyed pair go before the next case, which draws at the same spot.
        RunFrames(1);
    }
}

TEST_F(SkeletonDrawing, NothingIsDrawnWithoutSkeletonData) {
    MakeCamera();
    MakeSkeleton({0, 0, 0}, "");
    // This object has a renderer but no SkeletonAnimation beside it.
    engine::GameObject::Create("Lone")->AddComponent<SkeletonRenderer>();
    Render();
    EXPECT_EQ(At(0, 0), BackgroundPixel);
    // The draw order lists renderers that were asked to draw, even if they changed no pixel.
    EXPECT_EQ(scene.LastDrawOrder().size(), 2u) << "both were asked to draw and drew nothing";
}

} // namespace
