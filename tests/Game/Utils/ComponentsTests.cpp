#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Game/Utils/Extensions.h"
#include "Game/Utils/InvalidCastError.h"
#include "Game/Utils/NullReferenceError.h"
#include "Support/EngineTest.h"

namespace ComponentsFixture {

class IDamageable {
public:
    virtual ~IDamageable() = default;
};

class Health : public engine::ComponentOf<Health> {
public:
    int amount = 0;
};

// Derives from Health: it is one, so a cached Armor answers a request for Health.
class Armor : public engine::ComponentOf<Armor, Health> {};

class Mover : public engine::ComponentOf<Mover>, public IDamageable {};

class Label : public engine::ComponentOf<Label> {
public:
    std::string text;
};

// A base with its own described field, and a copyable type that has a hidden field too.
class Stats : public engine::Behaviour {
public:
    float speed = 1.0f;
    BOOST_DESCRIBE_CLASS(Stats, (), (speed), (), ())
};

class Counter : public engine::ComponentOf<Counter, Stats> {
public:
    int visible = 1;
    engine::Ref<engine::GameObject> target;

    int Hidden() const { return hidden; }
    void SetHidden(int value) { hidden = value; }

    BOOST_DESCRIBE_CLASS(Counter, (Stats), (visible, target), (), (hidden))

private:
    int hidden = 2;
};

class FancyCounter : public engine::ComponentOf<FancyCounter, Counter> {
public:
    int extra = 3;
    BOOST_DESCRIBE_CLASS(FancyCounter, (Counter), (extra), (), ())
};

class UnregisteredCounter : public engine::ComponentOf<UnregisteredCounter, Counter> {};

} // namespace ComponentsFixture

namespace {

using namespace ComponentsFixture;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;
namespace Extensions = Game::Extensions;

class ComponentHelpersTest : public testing_support::EngineTest {
protected:
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
};

TEST_F(ComponentHelpersTest, GetSafeComponentReportsAMissingComponentOnce) {
    GameObject* object = GameObject::Create("Crate");
    {
        LogCapture log;
        EXPECT_EQ(Extensions::GetSafeComponent<Health>(object), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(
                      "Expected to find component of type ComponentsFixture.Health but found none"),
                  std::string::npos)
            << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find("Crate"), std::string::npos) << "names the object";
    }
    auto* health = object->AddComponent<Health>();
    LogCapture log;
    EXPECT_EQ(Extensions::GetSafeComponent<Health>(object), health);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_THROW(Extensions::GetSafeComponent<Health>(nullptr), Game::NullReferenceError);
}

TEST_F(ComponentHelpersTest, GetComponentCachedRemembersTheFirstAnswerPerObject) {
    // "None" is remembered too.
    GameObject* empty = GameObject::Create("Empty");
    EXPECT_EQ(Extensions::GetComponentCached<Health>(empty), nullptr);
    empty->AddComponent<Health>();
    EXPECT_EQ(Extensions::GetComponentCached<Health>(empty), nullptr);
    EXPECT_EQ(Extensions::GetComponentCached<Label>(empty), nullptr) << "an empty entry fits any type";

    // An Armor cached first answers for Health, which it is, through the object or its transform.
    GameObject* knight = GameObject::Create("Knight");
    auto* armor = knight->AddComponent<Armor>();
    EXPECT_EQ(Extensions::GetComponentCached<Armor>(knight), armor);
    EXPECT_EQ(Extensions::GetComponentCached<Health>(knight->transform()), armor);

    // A Health cached first is no Label.
    GameObject* villager = GameObject::Create("Villager");
    villager->AddComponent<Health>();
    villager->AddComponent<Label>();
    Extensions::GetComponentCached<Health>(villager);
    EXPECT_THROW(Extensions::GetComponentCached<Label>(villager), Game::InvalidCastError);

    EXPECT_THROW(Extensions::GetComponentCached<Health>(static_cast<GameObject*>(nullptr)), Game::NullReferenceError);
}

TEST_F(ComponentHelpersTest, InterfaceLookupsOnOneObjectAndOverTheLoadedScenes) {
    GameObject* object = GameObject::Create("Enemy");
    object->AddComponent<Label>();
    auto* mover = object->AddComponent<Mover>();
    EXPECT_EQ(Extensions::GetInterfaceComponent<IDamageable>(object), mover);
    EXPECT_EQ(Extensions::GetInterfaceComponent<IDamageable>(GameObject::Create("Plain")), nullptr);

    // Two behaviours on the active object: its IDamageable is listed once per behaviour. An inactive
    // object and the inactive child of an active one list nothing.
    GameObject* asleep = GameObject::Create("Asleep");
    asleep->AddComponent<Mover>();
    asleep->SetActive(false);
    GameObject* hidden = Child(GameObject::Create("Holder"), "Hidden");
    hidden->AddComponent<Mover>();
    hidden->SetActive(false);
    const std::vector<IDamageable*> found = Extensions::FindObjectsOfInterface<IDamageable>(nullptr);
    EXPECT_EQ(found, (std::vector<IDamageable*>{mover, mover}));
}

TEST_F(ComponentHelpersTest, GetComponentsInChildrenGoesBreadthFirst) {
    // c -> (a -> a1, b -> b1); depth first would give c, a, a1, b, b1.
    GameObject* c = GameObject::Create("c");
    GameObject* a = Child(c, "a");
    GameObject* b = Child(c, "b");
    GameObject* a1 = Child(a, "a1");
    GameObject* b1 = Child(b, "b1");
    for (GameObject* object : {c, a, b, a1, b1}) object->AddComponent<Label>()->text = object->name();
    c->AddComponent<Label>()->text = "c2";

    auto names = [](const std::vector<Label*>& labels) {
        std::vector<std::string> out;
        for (const Label* label : labels) out.push_back(label->text);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(Extensions::GetComponentsInChildren<Label>(c)), (Names{"c", "c2", "a", "b", "a1", "b1"}));
    EXPECT_EQ(names(Extensions::GetComponentsInChildren<Label>(c, false, false)), (Names{"a", "b", "a1", "b1"}));

    // An inactive child hides its subtree unless asked; the object's own flag does not matter.
    a->SetActive(false);
    c->SetActive(false);
    EXPECT_EQ(names(Extensions::GetComponentsInChildren<Label>(c)), (Names{"c", "c2", "b", "b1"}));
    EXPECT_EQ(names(Extensions::GetComponentsInChildren<Label>(c, true)), (Names{"c", "c2", "a", "b", "a1", "b1"}));
}

TEST_F(ComponentHelpersTest, CopyComponentCopiesPublicFieldsOfTheRunTimeType) {
    GameObject* source = GameObject::Create("Source");
    GameObject* destination = GameObject::Create("Destination");
    GameObject* elsewhere = GameObject::Create("Elsewhere");

    auto* counter = source->AddComponent<Counter>();
    counter->visible = 5;
    counter->SetHidden(7);
    counter->speed = 9.0f;
    counter->target = elsewhere;
    Counter* copy = Extensions::CopyComponent(counter, destination);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), destination);
    EXPECT_EQ(copy->visible, 5);
    EXPECT_EQ(copy->Hidden(), 2) << "non-public fields keep their initial value";
    EXPECT_EQ(copy->speed, 9.0f) << "described fields of the base are copied";
    EXPECT_EQ(copy->target.get(), elsewhere) << "handles are copied as handles";

    // Reached through its base, a registered type is still copied whole and as itself.
    Extensions::RegisterComponentCopy<FancyCounter>();
    auto* fancy = source->AddComponent<FancyCounter>();
    fancy->extra = 30;
    fancy->visible = 50;
    Counter* fancyCopy = Extensions::CopyComponent<Counter>(fancy, destination);
    ASSERT_NE(dynamic_cast<FancyCounter*>(fancyCopy), nullptr);
    EXPECT_EQ(static_cast<FancyCounter*>(fancyCopy)->extra, 30);
    EXPECT_EQ(fancyCopy->visible, 50);

    // An unregistered run-time type cannot be copied faithfully: reported, nothing added.
    const std::size_t count = destination->componentCount();
    LogCapture log;
    Counter* unregistered = source->AddComponent<UnregisteredCounter>();
    EXPECT_EQ(Extensions::CopyComponent(unregistered, destination), nullptr);
    EXPECT_EQ(destination->componentCount(), count);
    EXPECT_TRUE(log.Contains("UnregisteredCounter", LogLevel::Error));
}

TEST_F(ComponentHelpersTest, InstantiateComponentPlacesANewObject) {
    engine::SceneData& level = engine::SceneRegistry::Create("Level");
    engine::SceneData& ui = engine::SceneRegistry::Create("UI");

    Label* plain = Extensions::InstantiateComponent<Label>(nullptr, "Plain");
    EXPECT_EQ(plain->gameObject()->name(), "Plain");
    EXPECT_EQ(plain->gameObject()->sceneData(), &level) << "the active scene";
    EXPECT_EQ(plain->transform()->position(), Vector3::zero);
    EXPECT_EQ(plain->transform()->rotation(), engine::Quaternion::identity);

    const engine::Quaternion turned = engine::Quaternion::Euler(0, 0, 90);
    Label* placed = Extensions::InstantiateComponentOnScene<Label>(nullptr, "Placed", {1, 2, 3}, turned, "UI");
    EXPECT_EQ(placed->gameObject()->sceneData(), &ui);
    EXPECT_EQ(placed->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(placed->transform()->rotation(), turned);

    // A scene that is not loaded: the error, and no object.
    const std::size_t count = engine::ObjectSystem::Get().ObjectCount();
    try {
        Extensions::InstantiateComponentOnScene<Label>(nullptr, "Lost", "Missing");
        ADD_FAILURE() << "expected an error";
    } catch (const Game::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "Scene not valid or not loaded!");
    }
    engine::SceneData& hidden = engine::SceneRegistry::CreateHidden("Templates");
    EXPECT_THROW(Extensions::InstantiateComponentOnScene<Label>(nullptr, "Lost", hidden.name),
                 Game::NullReferenceError);
    EXPECT_EQ(engine::ObjectSystem::Get().ObjectCount(), count);
}

TEST_F(ComponentHelpersTest, CreateChildGameObjectKeepsLocalOrWorldPlacement) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({3, 4, 0});
    parent->transform()->SetLocalScale({2, 2, 2});

    Label* local = Extensions::CreateChildGameObject<Label>(parent->transform(), "Local");
    EXPECT_EQ(local->gameObject()->name(), "Local");
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_EQ(local->transform()->position(), Vector3(3, 4, 0));
    EXPECT_EQ(local->transform()->lossyScale(), Vector3(2, 2, 2));

    Label* world = Extensions::CreateChildGameObject<Label>(parent->transform(), "World", true);
    EXPECT_EQ(world->transform()->parent(), parent->transform());
    EXPECT_EQ(world->transform()->position(), Vector3::zero);
    EXPECT_EQ(world->transform()->lossyScale(), Vector3::one);

    EXPECT_THROW(Extensions::CreateChildGameObject<Label>(nullptr, "Orphan"), Game::NullReferenceError);
}

} // namespace
