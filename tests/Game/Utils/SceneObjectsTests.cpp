/*
 * Checks the helpers that create, copy and look up objects by scene or by name. Creation and
 * copying resolve the scene name first and must leave nothing behind when the scene is missing,
 * while the search walks a transform tree downwards. The tests read the results back through the
 * scene registry, the transforms and the object system's count.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Scene.h"
#include "Game/Utils/Extensions/SceneObjects.h"
#include "Game/Utils/NullReferenceError.h"
#include "Support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace Game::Extensions;

class SceneObjectsTest : public testing_support::EngineTest {};

TEST_F(SceneObjectsTest, CreatesAndCopiesIntoTheNamedScene) {
    // Two scenes exist, so landing in UI has to come from the name passed in.
    engine::SceneRegistry::Create("Level");
    engine::SceneData& ui = engine::SceneRegistry::Create("UI");

    GameObject* created = CreateGameObjectOnScene(nullptr, "Hud", "UI");
    EXPECT_EQ("Hud", created->name());
    EXPECT_EQ(&ui, created->sceneData());

    GameObject* original = GameObject::Create("Coin");
    GameObject* child = GameObject::Create("Shine");
    child->transform()->SetParent(original->transform());
    // A position away from zero lets the copy below show that it is placed at the origin instead
    // of inheriting this one.
    original->transform()->SetPosition({5, 6, 0});

    GameObject* atOrigin = InstantiateOnScene(nullptr, original, "UI");
    ASSERT_NE(nullptr, atOrigin);
    EXPECT_NE(original, atOrigin);
    EXPECT_EQ(&ui, atOrigin->sceneData());
    EXPECT_EQ(Vector3::zero, atOrigin->transform()->position());
    ASSERT_EQ(1, atOrigin->transform()->childCount());
    // The copied child has to change scene together with its parent.
    EXPECT_EQ(&ui, atOrigin->transform()->children()[0]->gameObject()->sceneData());

    // This overload takes position and rotation from the caller, again ignoring where the original
    // stands.
    const engine::Quaternion turned = engine::Quaternion::Euler(0, 0, 45);
    GameObject* placed = InstantiateOnScene(nullptr, original, {1, 2, 3}, turned, "UI");
    ASSERT_NE(nullptr, placed);
    EXPECT_EQ(Vector3(1, 2, 3), placed->transform()->position());
    EXPECT_EQ(turned, placed->transform()->rotation());
}

TEST_F(SceneObjectsTest, NothingIsCreatedWithoutTheSceneOrAWholeObject) {
    engine::SceneRegistry::Create("Level");
    GameObject* original = GameObject::Create("Coin");
    // Taken after the set-up objects exist, so any later difference is an object left over from a
    // failed call.
    const std::size_t count = engine::ObjectSystem::Get().ObjectCount();

    // Caught by hand because the message is checked as well as the type. Falling through without
    // an exception counts as a failure.
    try {
        CreateGameObjectOnScene(nullptr, "Lost", "Missing");
        ADD_FAILURE() << "expected an error";
    } catch (const Game::NullReferenceError& error) {
        EXPECT_STREQ("Scene not valid or not loaded!", error.what());
    }
    EXPECT_THROW(InstantiateOnScene(nullptr, original, "Missing"), Game::NullReferenceError);
    EXPECT_EQ(count, engine::ObjectSystem::Get().ObjectCount());

    // A component template would copy its object and hand back no object: nothing is copied.
    EXPECT_EQ(nullptr, InstantiateOnScene(nullptr, original->transform(), "Level"));
    // A null original gives null and no exception, even though the scene exists.
    EXPECT_EQ(nullptr, InstantiateOnScene(nullptr, nullptr, "Level"));
    EXPECT_EQ(count, engine::ObjectSystem::Get().ObjectCount());
}

TEST_F(SceneObjectsTest, SearchIsDepthFirstParentBeforeChildren) {
    // root ─ a ─ target(deep)
    //      └ target(shallow)
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    GameObject* deep = GameObject::Create("Target");
    // Both targets share a name, so only the visiting order decides which one is found. The order
    // is Root, A, deep, shallow; a breadth-first walk would return the shallow one.
    GameObject* shallow = GameObject::Create("Target");
    a->transform()->SetParent(root->transform());
    deep->transform()->SetParent(a->transform());
    shallow->transform()->SetParent(root->transform());

    EXPECT_EQ(deep->transform(), Search(root->transform(), "Target"));
    EXPECT_EQ(root->transform(), Search(root->transform(), "Root"));
    EXPECT_EQ(a->transform(), Search(root->transform(), "A"));
    // Names are matched with regard to case.
    EXPECT_EQ(nullptr, Search(root->transform(), "target"));
    // The search goes down from its start and does not climb to the parent; a null start gives
    // null.
    EXPECT_EQ(nullptr, Search(a->transform(), "Root"));
    EXPECT_EQ(nullptr, Search(nullptr, "Root"));
}

} // namespace
