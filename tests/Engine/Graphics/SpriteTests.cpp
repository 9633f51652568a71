/*
 * Checks sprites from two sides: the bounds they compute from transform, pivot, flip and draw
 * mode, and the way their fields are read from JSON. The bounds tests build renderers directly and
 * compare centre and extents, which are half sizes. The content tests go through Bind, which looks
 * up a component type by name, creates it and fills it in, collecting errors in a ReadContext.
 * Types must be registered and the content root set before Bind is used, which SpriteContent does
 * in its set-up.
 */
#include "GraphicsTest.h"

#include <boost/json/parse.hpp>

#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace {

using engine::Bounds;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using graphics_test::GraphicsTest;

constexpr const char* kBallSprite = "c6b3d31d-2587-4880-96b6-74ac0eeb8e4e";

// Compares with a tolerance, since turning by sines and cosines leaves small rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using SpriteBounds = GraphicsTest;

TEST_F(SpriteBounds, FollowTheTransformAroundThePivot) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 scale;
        Vector2 pivot;
        bool flipX;
        Vector3 center;
        Vector3 extents;
    };
    // A 2 x 1 sprite (200 x 100 pixels at 100 per unit) placed at (3, 4, 0).
    const float diagonal = 1.5f * std::sqrt(0.5f);
    // The transform's position is where the pivot sits, not the centre. With the pivot at the
    // lower left corner the centre is (3 + 1, 4 + 0.5); a flip or a negative scale moves it to the
    // other side, x = 3 - 1. In the last case the scale applies before the turn, so half sizes (2,
    // 0.5) become (0.5, 2).
    const Case cases[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f}, false, {3, 4, 0}, {1, 0.5f, 0}},
        {"quarter turn", {0, 0, 90}, {1, 1, 1}, {0.5f, 0.5f}, false, {3, 4, 0}, {0.5f, 1, 0}},
        {"eighth turn", {0, 0, 45}, {1, 1, 1}, {0.5f, 0.5f}, false, {3, 4, 0}, {diagonal, diagonal, 0}},
        {"scaled", {0, 0, 0}, {2, 3, 1}, {0.5f, 0.5f}, false, {3, 4, 0}, {2, 1.5f, 0}},
        {"pivot at the corner", {0, 0, 0}, {1, 1, 1}, {0, 0}, false, {4, 4.5f, 0}, {1, 0.5f, 0}},
        {"flipped about the pivot", {0, 0, 0}, {1, 1, 1}, {0, 0}, true, {2, 4.5f, 0}, {1, 0.5f, 0}},
        {"mirrored by the scale", {0, 0, 0}, {-1, 1, 1}, {0, 0}, false, {2, 4.5f, 0}, {1, 0.5f, 0}},
        {"turned and scaled", {0, 0, 90}, {2, 1, 1}, {0.5f, 0.5f}, false, {3, 4, 0}, {0.5f, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* renderer = MakeSprite("Sprite", {3, 4, 0}, engine::Color::white);
        renderer->sprite.rect = {0, 0, 200, 100};
        renderer->sprite.pivot = c.pivot;
        renderer->flipX = c.flipX;
        renderer->transform()->SetEulerAngles(c.euler);
        renderer->transform()->SetLocalScale(c.scale);
        const Bounds b = renderer->bounds();
        ExpectNear(b.center, c.center);
        ExpectNear(b.extents, c.extents);
    }
}

TEST_F(SpriteBounds, IncludeTheParentsPlacementAndTheDrawMode) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    SpriteRenderer* renderer = MakeSprite("Child", {0, 0, 0}, engine::Color::white);
    renderer->transform()->SetParent(parent->transform(), false);
    renderer->transform()->SetLocalPosition({1, 0, 0});
    renderer->sprite.pixelsPerUnit = 50; // 100 pixels: 2 units wide
    // The parent's scale also stretches the child's offset: 10 + 2 * 1 = 12.
    ExpectNear(renderer->bounds().center, {12, 0, 0});
    // Two units wide is a half size of 1, doubled by the parent.
    ExpectNear(renderer->bounds().extents, {2, 2, 0});

    renderer->drawMode = engine::SpriteDrawMode::Sliced;
    renderer->size = {3, 0.5f};
    // When sliced, size replaces the size taken from the pixels, but the parent's scale still
    // applies: 3 / 2 * 2 = 3 and 0.5 / 2 * 2 = 0.5.
    ExpectNear(renderer->bounds().extents, {3, 0.5f, 0});
}

class SpriteContent : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        engine::RegisterGraphicsTypes();
        // The sprite asset named by kBallSprite is looked up under this root.
        engine::AssetIndex::SetContentRoot(std::filesystem::path(GAME_TEST_DATA_DIR) / "Graphics" / "content");
    }
    // Binds a component entry the way the scene loader does.
    static std::unique_ptr<engine::Component> Bind(std::string_view type, std::string_view json,
                                                   engine::ReadContext& context) {
        const auto* entry = engine::ComponentRegistry::Find(type);
        // An unregistered type gives null, so callers assert on the component before using it.
        if (!entry) return nullptr;
        auto component = entry->create();
        // Faulty fields are recorded in the context and the component is still returned. Text that
        // is not JSON at all makes parse throw instead.
        entry->bind(*component, boost::json::parse(json), context);
        return component;
    }
};

TEST_F(SpriteContent, EveryGraphicsComponentIsRegisteredUnderItsClassName) {
    for (const char* name : {"Camera", "SpriteRenderer", "LineRenderer", "ParticleSystem", "DestroyAfter"}) {
        const auto* entry = engine::ComponentRegistry::Find(name);
        ASSERT_NE(entry, nullptr) << name;
        // Goes full circle from name to entry to new component and back to the name. The temporary
        // component lives until the end of this statement, long enough for NameOf.
        EXPECT_EQ(engine::ComponentRegistry::NameOf(*entry->create()), name);
    }
}

TEST_F(SpriteContent, RendererFieldsBindByNameIncludingTheSortingFields) {
    engine::ReadContext context("level.json");
    auto component = Bind("SpriteRenderer", R"({
        "sprite": {"rect": {"width": 200, "height": 50}, "pivot": [0, 1], "shape": "capsule"},
        "color": "#FF000080", "size": [2, 1], "drawMode": "Sliced", "flipY": true,
        "sortingLayerName": "Default+1", "sortingOrder": 3})",
                          context);
    auto* renderer = dynamic_cast<SpriteRenderer*>(component.get());
    ASSERT_NE(renderer, nullptr);
    // The message after the arrows is evaluated only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_FALSE(context.HasErrors()) << context.errors.front().message;
    EXPECT_EQ(renderer->sprite.rect, engine::Rect(0, 0, 200, 50));
    EXPECT_EQ(renderer->sprite.pivot, Vector2(0, 1));
    EXPECT_EQ(renderer->sprite.shape, engine::SpriteShape::Capsule);
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(renderer->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(renderer->drawMode, engine::SpriteDrawMode::Sliced);
    EXPECT_TRUE(renderer->flipY);
    EXPECT_EQ(renderer->sortingLayerName, "Default+1");
    EXPECT_EQ(renderer->sortingOrder, 3);

    engine::ReadContext lineContext("level.json");
    auto line = Bind("LineRenderer", R"({"positions": [{"x": 1, "y": 2, "z": 0}], "startWidth": 0.2,
                                         "sortingOrder": -4})",
                     lineContext);
    auto* lineRenderer = dynamic_cast<engine::LineRenderer*>(line.get());
    ASSERT_NE(lineRenderer, nullptr);
    // The count follows the JSON list, which holds a single point.
    EXPECT_EQ(lineRenderer->positionCount(), 1);
    EXPECT_EQ(lineRenderer->sortingOrder, -4);
}

TEST_F(SpriteContent, SpritesAreSharedThroughSpriteAssets) {
    engine::ReadContext context("level.json");
    // Doubled braces are how fmt writes a literal brace; the single pair in the middle takes the
    // id.
    auto component = Bind("SpriteRenderer", fmt::format(R"({{"sprite": {{"asset": "{}"}}}})", kBallSprite), context);
    auto* renderer = dynamic_cast<SpriteRenderer*>(component.get());
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(context.HasErrors()) << context.errors.front().message;
    EXPECT_EQ(renderer->sprite.shape, engine::SpriteShape::Circle);
    EXPECT_EQ(renderer->sprite.rect.width, 50.0f);
    // The same values as the shared asset, which stays loaded once.
    const auto* asset = engine::Assets::Load<engine::SpriteAsset>(kBallSprite);
    ASSERT_NE(asset, nullptr);
    // The cast narrows the asset to its Sprite part, so that the comparison covers the sprite's
    // values and nothing the asset adds.
    EXPECT_EQ(renderer->sprite, static_cast<const engine::Sprite&>(*asset));
}

TEST_F(SpriteContent, BadSpriteFieldsAreReportedWithTheirPathAndKeepTheirDefaults) {
    struct Case {
        const char* json;
        const char* path;
    };
    // The expected path leads to the field at fault: a wrong shape inside the sprite gives
    // sprite.shape, while a sprite that is a number gives just sprite.
    const Case cases[] = {
        {R"({"sprite": {"shape": "hexagon", "pixelsPerUnit": 50}})", "sprite.shape"},
        {R"({"sprite": {"asset": "00000000-0000-0000-0000-000000000000"}})", "sprite.asset"},
        {R"({"sprite": 7})", "sprite"},
        {R"({"drawMode": "Stretched"})", "drawMode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        engine::ReadContext context("level.json");
        auto component = Bind("SpriteRenderer", c.json, context);
        auto* renderer = dynamic_cast<SpriteRenderer*>(component.get());
        ASSERT_NE(renderer, nullptr);
        // Exactly one error for one fault; it also guards the access to errors[0] below.
        ASSERT_EQ(context.errors.size(), 1u);
        EXPECT_EQ(context.errors[0].path, c.path);
        EXPECT_TRUE(log.Contains("level.json", engine::LogLevel::Error)) << log.Joined();
        // Box and Simple are the defaults, so a rejected value must not have been written.
        EXPECT_EQ(renderer->sprite.shape, engine::SpriteShape::Box);
        EXPECT_EQ(renderer->drawMode, engine::SpriteDrawMode::Simple);
    }
}

} // namespace
