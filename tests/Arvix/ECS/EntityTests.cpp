/*
 * Follows objects with an ArEntity view as they become entities and checks the handle, the mapping
 * from object to entity and the components written to the world. Injection creates the entity,
 * fills in its object references and runs the object's converters in component order; only after
 * that does the view hold its handle. The fixture's root provides the container and the default
 * world, and most conversions happen in the first frame run after an object is set up. Further
 * tests cover failing converters, stale handles, world resets, copies, templates and a scene file.
 */
#include "Support/CopyCheck.h"
#include "Support/EngineTest.h"

#include <filesystem>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Arvix/ECS/TransformRef.h"
#include "EcsFixtures.h"
#include "Engine/Scenes/SceneManager.h"

namespace {

using Arvix::ECS::ArEntity;
using Arvix::ECS::ArEntityMappingService;
using Arvix::ECS::GameObjectRef;
using Arvix::ECS::TransformRef;
using ecs_fixtures::Health;
using ecs_fixtures::ProbeAuthoring;
using ecs_fixtures::Seen;
using engine::GameObject;

class Entities : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { ecs_fixtures::RegisterFixtureTypes(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The object is active, so the root is created inside this call and the container is ready
        // before the test body starts.
        root = GameObject::Create("Context")->AddComponent<ecs_fixtures::EcsRoot>();
    }
    // Looked up on each call and not cached, because resetting the default world puts another
    // object in its place.
    ecs::World& World() { return root->worlds.Default(); }
    // A missing mapping fails the test without stopping it, and the caller then gets the default
    // handle.
    static ecs::Entity Mapped(const GameObject* object) {
        ecs::Entity entity;
        EXPECT_TRUE(ArEntityMappingService::GetEntity(object, entity)) << object->name();
        return entity;
    }
    static bool IsMapped(const GameObject* object) {
        // Starts from a non-null handle, so a failed lookup passes the check below only if it
        // resets the output to null.
        ecs::Entity entity{7, 7, 7};
        const bool found = ArEntityMappingService::GetEntity(object, entity);
        EXPECT_EQ(found, !entity.IsNull());
        return found;
    }

    ecs_fixtures::EcsRoot* root = nullptr;
    std::vector<Seen> seen;
};

TEST_F(Entities, AnObjectBecomesAnEntityWithItsReferencesBeforeItsFirstFrame) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    GameObject* object = GameObject::Create("Crate");
    object->transform()->SetParent(parent->transform(), false);
    // The world position follows from the parent: (1, 0, 0) scaled by 2 is (2, 0, 0), turned 90
    // degrees about z it is (0, 2, 0), and moved by (10, 0, 0) it is (10, 2, 0).
    object->transform()->SetLocalPosition({1, 0, 0});
    object->transform()->SetLocalScale({3, 1, 1});
    auto* view = object->AddComponent<ArEntity>();
    // Adding the view does not convert by itself; conversion waits for injection ahead of the
    // first frame.
    EXPECT_FALSE(IsMapped(object));

    RunFrames(1);
    const ecs::Entity entity = Mapped(object);
    EXPECT_EQ(view->Entity(), entity);
    EXPECT_EQ(view->World(), &World());
    ASSERT_TRUE(World().IsAlive(entity));
    EXPECT_EQ(World().Get<GameObjectRef>(entity)->GameObject.get(), object);
    const TransformRef& placement = *World().Get<TransformRef>(entity);
    EXPECT_EQ(placement.Transform.get(), object->transform());
    EXPECT_NEAR(placement.InitialPosition.x, 10.0f, 1e-4f);
    EXPECT_NEAR(placement.InitialPosition.y, 2.0f, 1e-4f) << "world position";
    EXPECT_NEAR(placement.InitialRotation.z, object->transform()->rotation().z, 1e-6f);
    EXPECT_NEAR(placement.InitialRotation.w, object->transform()->rotation().w, 1e-6f);
    EXPECT_FLOAT_EQ(placement.InitialScale.x, 3.0f) << "local scale, not the parent's";
    EXPECT_FLOAT_EQ(placement.InitialScale.y, 1.0f);
    EXPECT_FALSE(World().Has<Health>(entity));
    EXPECT_EQ(World().EntityCount(), 1);
}

TEST_F(Entities, ConvertersRunOnceInComponentOrderAndTheLaterWriterWins) {
    GameObject* object = GameObject::Create("Player");
    // Inactive while the components are attached, so that nothing is created before all of them
    // are present and configured.
    object->SetActive(false);
    object->AddComponent<ArEntity>();
    object->AddComponent<ProbeAuthoring>("first", &seen)->addLate = true;
    object->AddComponent<ecs_fixtures::HealthAuthoring>()->Set(10);
    // Disabling a converter does not exclude it from conversion; its entry is expected below.
    object->AddComponent<ProbeAuthoring>("disabled", &seen)->enabled = false;
    object->AddComponent<ecs_fixtures::BonusHealthAuthoring>()->Set(25);
    object->SetActive(true);
    RunFrames(1);

    const ecs::Entity entity = Mapped(object);
    // Two entries remain out of three possible ones: the converter labelled "late" would have been
    // the third.
    ASSERT_EQ(seen.size(), 2u) << "a converter added during conversion is not visited";
    EXPECT_EQ(seen[0].label, "first");
    EXPECT_EQ(seen[1].label, "disabled");
    for (const Seen& s : seen) {
        EXPECT_EQ(s.given, entity);
        EXPECT_TRUE(s.viewEntity.IsNull()) << "the view's handle is set only after every converter ran";
    }
    // Both converters write Health, first 10 and then 25, and the component added later replaces
    // the earlier value.
    EXPECT_EQ(World().Get<Health>(entity)->Amount, 25);
}

TEST_F(Entities, InjectingAgainKeepsTheOneEntity) {
    GameObject* object = GameObject::Create("Crate");
    auto* view = object->AddComponent<ArEntity>();
    object->AddComponent<ProbeAuthoring>("probe", &seen);
    RunFrames(1);
    const ecs::Entity entity = view->Entity();

    // Repeats by hand the injection that the frame already did. The handle, the mapping and the
    // entity count stay as they were, and the probe is not called a second time.
    Arvix::Core::ArContextRoot::Container()->Inject(view);
    EXPECT_EQ(view->Entity(), entity);
    EXPECT_EQ(Mapped(object), entity);
    EXPECT_EQ(World().EntityCount(), 1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Entities, AFailingConverterLeavesNoEntityBehind) {
    engine::LogCapture log;
    GameObject* object = GameObject::Create("Broken");
    object->SetActive(false);
    auto* view = object->AddComponent<ArEntity>();
    object->AddComponent<ProbeAuthoring>("bad", &seen)->fail = true;
    // Would run after the failing converter. The single entry in seen shows that the first
    // exception ends the conversion.
    object->AddComponent<ProbeAuthoring>("after", &seen);
    object->SetActive(true);
    RunFrames(1);

    EXPECT_EQ(seen.size(), 1u);
    // The failing converter had already been given an entity, so a count of 0 means that it was
    // destroyed again.
    EXPECT_EQ(World().EntityCount(), 0);
    EXPECT_FALSE(IsMapped(object));
    EXPECT_TRUE(view->Entity().IsNull());
    EXPECT_TRUE(log.Contains("converter refused", engine::LogLevel::Exception));
    EXPECT_TRUE(log.Contains("'Broken'", engine::LogLevel::Exception)) << log.Joined();
}

TEST_F(Entities, WithoutAWorldsServiceTheViewReportsAndMakesNoEntity) {
    engine::LogCapture log;
    // A container with nothing bound. The view is injected from it directly and no frame runs, so
    // the fixture's own container, which does have the service, plays no part.
    Arvix::Core::ArContainer bare;
    GameObject* object = GameObject::Create("Orphan");
    auto* view = object->AddComponent<ArEntity>();
    object->AddComponent<ProbeAuthoring>("probe", &seen);
    bare.Inject(view);
    EXPECT_TRUE(view->Entity().IsNull());
    EXPECT_FALSE(IsMapped(object));
    // The converters are not reached either, since there is no entity to hand them.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains("'Orphan': no IArWorldsService", engine::LogLevel::Error)) << log.Joined();
    EXPECT_EQ(World().EntityCount(), 0);
}

TEST_F(Entities, ASecondEntityViewOnAnObjectMakesNoEntity) {
    engine::LogCapture log;
    GameObject* object = GameObject::Create("Twice");
    object->AddComponent<ArEntity>();
    // The first view in component order keeps the object; this one reports an error and its handle
    // stays null.
    auto* second = object->AddComponent<ArEntity>();
    RunFrames(1);
    EXPECT_EQ(World().EntityCount(), 1);
    EXPECT_TRUE(second->Entity().IsNull());
    EXPECT_TRUE(log.Contains("already has an ArEntity", engine::LogLevel::Error));

    // Removes only the second view. Its clean-up must notice that the mapping belongs to the first
    // one.
    engine::Destroy(second);
    RunFrames(1);
    EXPECT_TRUE(IsMapped(object)) << "the ignored view does not unmap the object";
}

TEST_F(Entities, DestructionUnmapsAndDestroysOnlyALiveEntity) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject* killed = GameObject::Create("Killed");
    GameObject* plain = GameObject::Create("Plain");
    kept->AddComponent<ArEntity>();
    killed->AddComponent<ArEntity>();
    plain->AddComponent<ArEntity>();
    RunFrames(1);

    // A system destroys one entity; its id is reused at once by a new one. The views go (the
    // objects stay, so the test can still ask for them).
    World().DelEntity(Mapped(killed));
    const ecs::Entity reused = World().NewEntity();
    World().Replace<Health>(reused, Health{1});
    engine::Destroy(killed->GetComponent<ArEntity>());
    // The ordinary case beside the stale one: this view's entity is still alive, so it has to be
    // destroyed along with the view.
    engine::Destroy(plain->GetComponent<ArEntity>());
    RunFrames(1);

    EXPECT_FALSE(IsMapped(killed));
    EXPECT_FALSE(IsMapped(plain));
    EXPECT_TRUE(World().IsAlive(reused)) << "a stale handle destroys nothing";
    EXPECT_TRUE(World().IsAlive(Mapped(kept)));
    // The two left are the entity of the kept object and the one that reused the id.
    EXPECT_EQ(World().EntityCount(), 2);
}

TEST_F(Entities, AfterAWorldResetOldHandlesAreDeadAndDestroyingTheirViewsSparesTheNewWorld) {
    GameObject* object = GameObject::Create("Old");
    auto* view = object->AddComponent<ArEntity>();
    RunFrames(1);
    const ecs::Entity old = view->Entity();

    // The old world dies while the view still holds a handle into it and the object is still
    // mapped.
    root->worlds.ResetDefaultWorld();
    ecs::World& fresh = World();
    const ecs::Entity newcomer = fresh.NewEntity();
    fresh.Replace<Health>(newcomer, Health{3});
    EXPECT_EQ(newcomer.Id, old.Id) << "same id in another world";
    EXPECT_EQ(Mapped(object), old) << "the mapping is not tested for liveness";
    // The handle's world is gone, so the view answers null and does not fall back to the new
    // default world.
    EXPECT_EQ(view->World(), nullptr);

    // The view still holds a handle whose id equals the newcomer's. Destroying by id alone would
    // remove the wrong entity; the handle must also be matched to its world.
    engine::Destroy(object);
    RunFrames(1);
    EXPECT_TRUE(fresh.IsAlive(newcomer));
    EXPECT_EQ(fresh.EntityCount(), 1);
}

TEST_F(Entities, AnInstantiatedTemplateConvertsInsideTheCallWithItsReferencesRemapped) {
    engine::CreationBatch batch;
    // Built in a hidden scene and kept as a template, so the original is never converted, as the
    // checks on prefab below confirm.
    GameObject* prefab = batch.NewObject("Bullet", &engine::SceneRegistry::CreateHidden("templates"));
    GameObject* muzzle = batch.NewObject("Muzzle", nullptr, prefab->transform());
    const ArEntity* templateView = prefab->AddComponent<ArEntity>();
    // Points at a child inside the template, which is what makes the remapping visible in the
    // copy.
    prefab->AddComponent<ecs_fixtures::TargetAuthoring>()->Set(muzzle->transform());
    batch.KeepAsTemplates();

    ArEntity* copy =
        Arvix::Core::ArExtensions::ArInstantiate(templateView, engine::Vector3{5, 0, 0}, engine::Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    // No frame has run since the copy was made, so the mapping found here was created inside the
    // instantiate call.
    const ecs::Entity entity = Mapped(copy->gameObject());
    ASSERT_TRUE(World().IsAlive(entity));
    EXPECT_EQ(World().Get<ecs_fixtures::Target>(entity)->Point.get(), copy->transform()->GetChild(0))
        << "the authored reference points into the copy";
    EXPECT_EQ(copy->gameObject()->GetComponent<ecs_fixtures::TargetAuthoring>()->Converted(), entity);
    // Conversion of the copy must leave no handle in the template, since later copies start from
    // it.
    EXPECT_TRUE(prefab->GetComponent<ecs_fixtures::TargetAuthoring>()->Converted().IsNull());
    EXPECT_FALSE(IsMapped(prefab));

    // These frames would normally inject a new view, so the unchanged count shows that the earlier
    // injection is remembered.
    RunFrames(2);
    EXPECT_EQ(World().EntityCount(), 1) << "the copy is not converted again";
}

TEST_F(Entities, APlainCopyOfAConvertedObjectGetsItsOwnEntity) {
    GameObject* original = GameObject::Create("Coin");
    original->AddComponent<ArEntity>();
    original->AddComponent<ecs_fixtures::HealthAuthoring>()->Set(2);
    RunFrames(1);
    // Copied after the original was converted, when its view already holds a handle. The copy must
    // not take that handle over, or two objects would share one entity.
    GameObject* copy = engine::Instantiate(original);
    RunFrames(1);
    const ecs::Entity mine = Mapped(copy);
    EXPECT_NE(mine, Mapped(original));
    EXPECT_TRUE(World().IsAlive(mine));
    // The authored value travels with the copied converter, so the second entity gets the same
    // amount.
    EXPECT_EQ(World().Get<Health>(mine)->Amount, 2);
    EXPECT_EQ(copy->GetComponent<ArEntity>()->Entity(), mine);
}

TEST_F(Entities, ASceneFileBecomesEntitiesWithItsConvertersComponents) {
    auto load = engine::SceneManager::LoadSceneFileAsync(std::filesystem::path(GAME_TEST_DATA_DIR) / "Arvix" / "ECS" /
                                                         "converted-scene.json");
    engine::LogCapture log;
    // The first frame completes the load, and the next one converts the loaded objects.
    RunFrames(1);
    ASSERT_TRUE(load->isDone());
    ASSERT_FALSE(load->failed()) << load->error();
    RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Joined();

    // Searches root objects only, so the objects this test names have to sit at the top level of
    // the scene.
    auto find = [&](const char* name) -> GameObject* {
        for (GameObject* object : load->result().scene.GetRootGameObjects())
            if (object->name() == name) return object;
        ADD_FAILURE() << name;
        return nullptr;
    };
    const ecs::Entity player = Mapped(find("Player"));
    ASSERT_TRUE(World().IsAlive(player));
    EXPECT_EQ(World().Get<Health>(player)->Amount, 12) << "the later converter wins";
    EXPECT_FLOAT_EQ(World().Get<ecs_fixtures::Speed>(player)->Value, 4.5f);
    const ecs::Entity crate = Mapped(find("Crate"));
    EXPECT_TRUE(World().Has<TransformRef>(crate));
    EXPECT_FALSE(World().Has<Health>(crate));
    EXPECT_FALSE(IsMapped(find("Decoration"))) << "converters without an entity view make nothing";
    // Only Player and Crate carry an entity view.
    EXPECT_EQ(World().EntityCount(), 2);
}

// A copy of a converter or a context root carries every described field, and the entity a
// converter was given stays with the original.
template <class T>
class ArvixCopy : public testing_support::EngineTest {};

using CopiedArvixComponents = ::testing::Types<ecs_fixtures::HealthAuthoring, ecs_fixtures::EcsRoot>;
TYPED_TEST_SUITE(ArvixCopy, CopiedArvixComponents);

TYPED_TEST(ArvixCopy, CarriesEveryAuthoredField) { testing_support::ExpectCopyCarriesDescribedFields<TypeParam>(); }

TEST_F(Entities, ACopyOfAConvertedConverterHasNotConverted) {
    ecs_fixtures::TargetAuthoring converter;
    ecs::Entity entity = World().NewEntity();
    // Setup is called directly on a converter that belongs to no object, so the result depends on
    // the converter alone and not on a view.
    converter.Setup(entity);
    ASSERT_EQ(converter.Converted(), entity);
    const auto copy = converter.Clone();
    // Casting to a reference throws if the clone has another type, so a wrong type fails the test
    // and is not read as null.
    EXPECT_TRUE(dynamic_cast<const ecs_fixtures::TargetAuthoring&>(*copy).Converted().IsNull());
}

} // namespace
