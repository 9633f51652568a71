/*
 * Tests the level design tools as they behave in a running game: path and circle generators,
 * palettes and brushes. Generators exist for editing, so a scene or prefab made with them keeps
 * the objects they produced, while the generator component itself is gone after the first frame.
 * Palettes and brushes are exercised directly, through their equality rules, preview objects and
 * JSON fields. The fixture registers the graphics, point and level design types once, before any
 * scene or prefab is loaded.
 */
#include "Support/CopyCheck.h"
#include "Support/EngineTest.h"

#include <filesystem>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsTypes.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Authoring/CirclePathMovementObjectsAuthoring.h"
#include "Game/ObjectsPalette/ArBrushCircle.h"
#include "Game/ObjectsPalette/ArBrushDefault.h"
#include "Game/ObjectsPalette/ArBrushLine.h"
#include "Game/ObjectsPalette/ArObjectPalette.h"
#include "Game/ObjectsPalette/ArObjectsPaletteDatabase.h"
#include "Game/ObjectsPalette/ArSpritesPaletteDatabase.h"
#include "Game/ObjectsPalette/BrushPreview.h"
#include "Game/ObjectsPalette/CirclePathObjectGenerator.h"
#include "Game/ObjectsPalette/LevelDesignTypes.h"
#include "Game/ObjectsPalette/PathObjectGenerator.h"
#include "Game/ObjectsPalette/SpritesToPrefabConverter.h"
#include "Game/Points/PointView.h"
#include "Game/Points/PointsTypes.h"

namespace {

using namespace Game;
using engine::GameObject;

// Scenes and assets made with the tools bind every saved field.
static_assert(engine::JsonBindable<CirclePathObjectGenerator>);
// Checked at compile time, so a type that can no longer be bound from JSON stops the build instead
// of failing when a scene is loaded.
static_assert(engine::JsonBindable<PathObjectGenerator>);
static_assert(engine::JsonBindable<ArBrushLine>);
static_assert(engine::JsonBindable<ArBrushCircle>);
static_assert(engine::JsonBindable<ArObjectsPaletteDatabase>);
static_assert(engine::JsonBindable<ArSpritesPaletteDatabase>);
static_assert(engine::JsonBindable<SpritesToPrefabConverter>);

class LevelDesign : public testing_support::EngineTest {
protected:
    // Types are registered once for the suite, because the scene and prefab tests create
    // components from data and not from C++ calls.
    static void SetUpTestSuite() {
        engine::RegisterGraphicsTypes();
        RegisterPointsTypes();
        RegisterLevelDesignTypes();
    }
};

TEST_F(LevelDesign, AGeneratedSceneKeepsItsCopiesAndDropsItsGenerators) {
    engine::Scene scene;
    std::string error;
    engine::LogCapture log;
    ASSERT_TRUE(engine::SceneManager::LoadSceneFileNow(std::filesystem::path(GAME_TEST_DATA_DIR) / "LevelDesign" /
                                                           "generated.json",
                                                       scene, error))
        << error;
    // The generators are still present after loading; one frame creates the objects in play, and
    // that is when they remove themselves.
    RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();

    std::vector<std::string> children;
    for (GameObject* root : scene.GetRootGameObjects()) {
        EXPECT_EQ(root->GetComponent<CirclePathObjectGenerator>(), nullptr) << root->name();
        EXPECT_EQ(root->GetComponent<PathObjectGenerator>(), nullptr) << root->name();
        for (engine::Transform* child : root->transform()->children()) children.push_back(child->gameObject()->name());
    }
    // Names are gathered root by root in child order, so this comparison catches a missing copy,
    // an extra one and a changed order alike.
    EXPECT_EQ(children, (std::vector<std::string>{"Coin 1", "Coin 2", "Coin 3", "Spike 1", "Spike 2"}));
}

TEST_F(LevelDesign, AGeneratorRemovesOnlyItselfWhenItsObjectIsCreated) {
    GameObject* ring = GameObject::Create("Ring");
    ring->AddComponent<CirclePathObjectGenerator>();
    // A second component on the same object, to show that the generator removes itself and not its
    // neighbours or the object.
    auto* path = ring->AddComponent<PointView>();
    RunFrames(1);
    EXPECT_EQ(ring->GetComponent<CirclePathObjectGenerator>(), nullptr);
    EXPECT_EQ(ring->GetComponent<PointView>(), path);
}

TEST_F(LevelDesign, APlacedCopyOfAGeneratedTemplateKeepsOnlyTheCopies) {
    // The content root has to be set before the prefab is requested, since the prefab is found
    // there by its id.
    engine::AssetIndex::SetContentRoot(GAME_CONTENT_DIR);
    engine::LogCapture log;
    const GameObject* ring = engine::Prefabs::Get("e64b836e-9566-4afa-9bb5-fdf5a3263ae1");
    ASSERT_NE(ring, nullptr) << log.Joined();
    GameObject* placed = engine::Instantiate(ring);
    // The copy enters play in this frame and loses its generator, while its four generated
    // children remain.
    RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();
    EXPECT_EQ(placed->GetComponent<CirclePathObjectGenerator>(), nullptr);
    EXPECT_EQ(placed->transform()->childCount(), 4);
    EXPECT_NE(ring->GetComponent<CirclePathObjectGenerator>(), nullptr) << "the template is never created in play";
}

// The button's text follows the object's current components: the answer changes as soon as the
// mover is added, so it is not stored from the first call.
TEST_F(LevelDesign, TheMovementButtonOffersToAddOrRemoveTheCircleMover) {
    auto* generator = GameObject::Create("Ring")->AddComponent<CirclePathObjectGenerator>();
    EXPECT_FALSE(generator->IsMovement());
    EXPECT_EQ(generator->MovementButtonText(), "Add Movement Component");
    generator->gameObject()->AddComponent<CirclePathMovementObjectsAuthoring>();
    EXPECT_TRUE(generator->IsMovement());
    EXPECT_EQ(generator->MovementButtonText(), "Remove Movement Component");
}

TEST_F(LevelDesign, APathGeneratorFindsItsObjectsPathOnFirstUse) {
    auto* generator = GameObject::Create("Row")->AddComponent<PathObjectGenerator>();
    // With no path on the object the result is null, and that null is not remembered, or the
    // lookup after AddComponent would still fail.
    EXPECT_EQ(generator->PointView(), nullptr);
    auto* path = generator->gameObject()->AddComponent<PointView>();
    // The generator hands out the path as an IPoint, so the component is converted to that
    // interface before the pointers are compared.
    EXPECT_EQ(generator->PointView(), static_cast<IPoint*>(path));
    EXPECT_TRUE(generator->ChangeDistanceBetweenObjects()) << "default";
}

// Adds no members, so the run-time type is all that can set it apart from its base in the equality
// test.
class DerivedPalette : public ArObjectPalette {};

TEST_F(LevelDesign, PaletteEntriesAreEqualByNameSourceAndPreview) {
    GameObject* coin = GameObject::Create("Coin");
    // Builds a complete entry in one call, so each variant below can differ from the reference
    // entry in a single argument.
    auto entry = [&](const char* name, GameObject* source, const char* preview, const char* category) {
        ArObjectPalette palette;
        palette.SetName(name);
        palette.SetSourceObject(source);
        palette.SetPreview(preview);
        palette.SetCategory(category);
        return palette;
    };
    const ArObjectPalette a = entry("Coin", coin, "icon-coin", "Pickups");
    // Differs from a in its category alone. Equal entries must also share a hash code, so the
    // category may not take part in the hash either.
    const ArObjectPalette b = entry("Coin", coin, "icon-coin", "Decor");
    EXPECT_TRUE(a.Equals(&b)) << "the category does not count";
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(nullptr));

    // One difference per entry: the case of the name, another object that is also called Coin,
    // another preview, and no source at all. The second shows that sources are compared by
    // identity and not by name.
    const std::vector<ArObjectPalette> different = {entry("coin", coin, "icon-coin", "Pickups"),
                                                    entry("Coin", GameObject::Create("Coin"), "icon-coin", "Pickups"),
                                                    entry("Coin", coin, "icon-gem", "Pickups"),
                                                    entry("Coin", nullptr, "icon-coin", "Pickups")};
    for (const ArObjectPalette& other : different) EXPECT_FALSE(a.Equals(&other)) << other.Name();

    // Carries the same name, source and preview as a, so nothing but its type can make the
    // comparison fail.
    DerivedPalette derived;
    derived.SetName("Coin");
    derived.SetSourceObject(coin);
    derived.SetPreview("icon-coin");
    EXPECT_FALSE(a.Equals(&derived)) << "another run-time type";

    EXPECT_EQ(ArObjectPalette().GetHashCode(), 0) << "every part missing";
}

TEST_F(LevelDesign, BrushesKeepOnePreviewRootAndMoveItAsTheirKindAllows) {
    ArBrushDefault brush;
    // Moved before any preview exists: the brush has to remember the position, and the root
    // created next must appear at (2, 3).
    brush.UpdatePosition(engine::Vector2(2, 3));
    brush.CreatePreview({});
    ASSERT_TRUE(brush.PreviewParent);
    GameObject* root = brush.PreviewParent->gameObject();
    EXPECT_EQ(root->name(), "~BrushPreview");
    EXPECT_TRUE(root->CompareTag("EditorOnly"));
    EXPECT_NE(root->GetComponent<BrushPreview>(), nullptr);
    EXPECT_FLOAT_EQ(brush.PreviewParent->position().x, 2.0f);
    EXPECT_FLOAT_EQ(brush.PreviewParent->position().y, 3.0f);

    GameObject* first = GameObject::Create("First");
    first->transform()->SetParent(brush.PreviewParent.get());
    GameObject* second = GameObject::Create("Second");
    second->transform()->SetParent(brush.PreviewParent.get());
    // The instances are read from the root's children, in child order, so parenting an object to
    // the root is enough to list it.
    EXPECT_EQ(brush.PreviewInstances(), (std::vector<GameObject*>{first, second}));

    brush.UpdatePosition(engine::Vector2(-1, 0));
    EXPECT_FLOAT_EQ(brush.PreviewParent->position().x, -1.0f);

    // A Ref turns empty when its object is destroyed, which a plain pointer could not show.
    const engine::Ref<GameObject> old = root;
    brush.CreatePreview({});
    EXPECT_FALSE(old) << "the old root is destroyed at once";
    ASSERT_TRUE(brush.PreviewParent) << "and a fresh one made";
    EXPECT_TRUE(brush.PreviewInstances().empty());
    brush.DestroyPreview();
    EXPECT_FALSE(brush.PreviewParent);
    EXPECT_TRUE(brush.PreviewInstances().empty());

    ArBrushLine line;
    line.CreatePreview({});
    // The line brush records the new position but leaves its preview root at the origin, so
    // Position.x is 5 while the root stays at 0.
    line.UpdatePosition(engine::Vector2(5, 5));
    EXPECT_FLOAT_EQ(line.Position.x, 5.0f);
    EXPECT_FLOAT_EQ(line.PreviewParent->position().x, 0.0f) << "the line brush's preview stays put";

    EXPECT_TRUE(brush.ResetOnMouseUp());
    // The two brush kinds answer differently, so callers have to ask the brush and not assume one
    // behaviour.
    EXPECT_FALSE(ArBrushCircle().ResetOnMouseUp());
}

TEST_F(LevelDesign, PaletteDatabasesReadTheirButtonSizesAndBrushes) {
    ArObjectsPaletteDatabase objects;
    // The defaults are checked first; the JSON below then replaces 50 and 150 with 40 and 90,
    // which shows that the range follows the fields.
    EXPECT_EQ(objects.GetButtonSizeRange(), (std::pair<float, float>{50.0f, 150.0f}));
    engine::ReadContext context("data_gameobject_palette.json");
    engine::Read(boost::json::parse(R"({"buttonPreviewMinSize": 40, "buttonPreviewMaxSize": 90,
        "brushes": [{"asset": "5d0c6a52-3f1e-4b7a-9c2d-8e4f6a1b3c5d"}],
        "objectsGroupContainers": [{"name": "Pickups",
                                    "objectGroup": [{"name": "Coin", "objectIconReference": "icon"}]}]})"),
                 objects, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(objects.GetButtonSizeRange(), (std::pair<float, float>{40.0f, 90.0f}));
    ASSERT_EQ(objects.GetBrushes().size(), 1u);
    // The brush entry keeps the asset's id as it was written, and the test needs no such asset to
    // be present.
    EXPECT_EQ(objects.GetBrushes()[0].id, "5d0c6a52-3f1e-4b7a-9c2d-8e4f6a1b3c5d");
    // The Coin entry read above has a name and an icon but no source object, and no palette object
    // comes out of it.
    EXPECT_TRUE(objects.CreatePaletteObjects().empty());
    EXPECT_EQ(objects.Title(), "Objects Palette");
    EXPECT_EQ(ArSpritesPaletteDatabase().Title(), "Sprites Palette");
}

// The test names only the type and leaves the field comparison to the shared helper, so no list of
// fields has to be kept up to date here.
TEST_F(LevelDesign, AGeneratorCopyCarriesEveryAuthoredField) {
    testing_support::ExpectCopyCarriesDescribedFields<Game::PathObjectGenerator>();
}

} // namespace
