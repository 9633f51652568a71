/*
 * Runs authoring components and player settings through their JSON readers or entity conversion,
 * then inspects what comes out. Two tests call Setup by hand on an entity of a local world, while
 * the camera test registers its types, creates a context root and instantiates a prefab, so the
 * conversion happens as part of the copy. The settings test involves no entity: it reads JSON into
 * a settings object and compares the result with the loaded material asset.
 */
#include "Support/EngineTest.h"

#include <filesystem>
#include <memory>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "Arvix/Core/ArExtensions.h"
// The smallest context root that converts entity views.
#include "Arvix/ECS/EcsFixtures.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ECSTypes.h"
#include "Ecs/World.h"
#include "Engine/CameraRig/CameraRig.h"
#include "Engine/CameraRig/CameraRigRails.h"
#include "Engine/CameraRig/CameraRigTypes.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/PhysicsContent.h"
#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Physics/PhysicsMaterial2DAsset.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Game/Authoring/JumpAttackAuthoring.h"
#include "Game/Authoring/PlayerAuthoringTypes.h"
#include "Game/Authoring/ProCamera2DAuthoring.h"
#include "Game/Components/JumpAttack.h"
#include "Game/Components/ProCamera2DRailsRef.h"
#include "Game/Components/ProCamera2DRef.h"
#include "Game/Settings/PlayerPhysicsSettings.h"

namespace {

using engine::GameObject;

class ContentTest : public testing_support::EngineTest {
protected:
    // Goes through a static call, so the root is not held by the fixture object. A test has to set
    // it before its first lookup by id.
    void UseContent(const std::filesystem::path& folder) { engine::AssetIndex::SetContentRoot(folder); }
};

// A null effect is valid authoring input: the component is still added, its effect tests false,
// its sound event is null, and the one tag given comes through.
TEST_F(ContentTest, JumpAttackWithoutAnEffectConvertsToAnEmptyOne) {
    ecs::World world;
    ecs::Entity entity = world.NewEntity();
    // Opened before the component is created, so messages from AddComponent, Set and Setup all
    // count towards the zero expected at the end.
    engine::LogCapture log;
    auto* authoring = GameObject::Create("Player")->AddComponent<Game::JumpAttackAuthoring>();
    authoring->Set(nullptr, {}, {Arvix::Tags::ArTag("fdc31dea-874c-4862-a60e-51f1ab02046c", "Enemy/Gunner")});
    authoring->Setup(entity);

    const Game::JumpAttack* attack = world.Get<Game::JumpAttack>(entity);
    ASSERT_NE(attack, nullptr);
    EXPECT_FALSE(attack->AttackVFX);
    EXPECT_TRUE(attack->AttackSoundEvent.IsNull());
    EXPECT_EQ(attack->Tags.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();
}

// The prefab's list names a child of the prefab. A copy has to point at its own child instead, yet
// its converter and its ECS component must go on using one and the same list.
TEST_F(ContentTest, CameraReferencesFollowACopyAndShareTheTargetListWithTheirConverter) {
    // The prefab contains components of these types, so registration comes before Prefabs::Get.
    Arvix::ECS::RegisterECSTypes();
    engine::RegisterCameraRigTypes();
    Game::RegisterPlayerAuthoringTypes();
    UseContent(std::filesystem::path(GAME_TEST_DATA_DIR) / "Player" / "content");
    // The copy's entity is looked up in this root's default world, so the root has to exist before
    // the prefab is instantiated.
    auto* root = GameObject::Create("Context")->AddComponent<ecs_fixtures::EcsRoot>();

    engine::LogCapture log;
    GameObject* prefab = engine::Prefabs::Get("d1bf8d98-d078-4a91-8fe1-eb7ea4bc7031");
    ASSERT_NE(prefab, nullptr) << log.Joined();
    // Takes and returns the view component rather than the object. No frame is run before the
    // entity is read, so the conversion must be complete when this call returns.
    Arvix::ECS::ArEntity* view = Arvix::Core::ArExtensions::ArInstantiate(prefab->GetComponent<Arvix::ECS::ArEntity>());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << log.Joined();

    ecs::World& world = root->worlds.Default();
    GameObject* camera = view->gameObject();
    ASSERT_TRUE(world.Has<Game::ProCamera2DRef>(view->Entity()));
    ASSERT_TRUE(world.Has<Game::ProCamera2DRailsRef>(view->Entity()));
    const Game::ProCamera2DRef& rig = *world.Get<Game::ProCamera2DRef>(view->Entity());
    EXPECT_EQ(rig.ProCamera2D.get(), camera->GetComponent<engine::CameraRig>());
    EXPECT_TRUE(rig.MultiTarget);
    EXPECT_EQ(rig.Targets, camera->GetComponent<Game::ProCamera2DAuthoring>()->Targets()) << "one list, not a copy";
    ASSERT_EQ(rig.Targets->size(), 1u);
    const Game::CameraTargets& target = rig.Targets->front();
    EXPECT_EQ(target.TargetTransform().get(), camera->transform()->GetChild(0)) << "the copy's own child";
    EXPECT_FLOAT_EQ(target.TargetInfluenceH(), 0.5f);
    EXPECT_FLOAT_EQ(target.TargetInfluenceV(), 0.25f);
    EXPECT_EQ(target.TargetOffset(), (engine::Vector2{1, -1}));

    // Had the copy shared this list, remapping its target would have redirected the template too,
    // and later copies would start from another copy's child.
    const auto& templateTargets = *prefab->GetComponent<Game::ProCamera2DAuthoring>()->Targets();
    ASSERT_EQ(templateTargets.size(), 1u);
    EXPECT_EQ(templateTargets.front().TargetTransform().get(), prefab->transform()->GetChild(0))
        << "remapping the copy left the template's list alone";

    EXPECT_EQ(world.Get<Game::ProCamera2DRailsRef>(view->Entity())->ProCamera2DRails.get(),
              camera->GetComponent<engine::CameraRigRails>());
}

// An explicit JSON null reads without error, and Setup still publishes a list that is empty but
// not null, so code reading the component can iterate without a null check.
TEST_F(ContentTest, ACameraConverterWithANullListStillGivesTheSystemsAList) {
    ecs::World world;
    ecs::Entity entity = world.NewEntity();
    auto* authoring = GameObject::Create("Camera")->AddComponent<Game::ProCamera2DAuthoring>();
    engine::ReadContext context("level.json");
    engine::Read(boost::json::parse(R"({"multiTarget": true, "targets": null})"), *authoring, context);
    ASSERT_FALSE(context.HasErrors());
    authoring->Setup(entity);
    ASSERT_TRUE(world.Has<Game::ProCamera2DRef>(entity));
    const Game::ProCamera2DRef& rig = *world.Get<Game::ProCamera2DRef>(entity);
    ASSERT_NE(rig.Targets, nullptr);
    EXPECT_TRUE(rig.Targets->empty());
}

// Settings name a material the same ways physics components do, a material file's included.
TEST_F(ContentTest, SettingsMaterialsAreSharedFromMaterialFilesOrKeptOnABadReference) {
    engine::RegisterPhysicsTypes();
    UseContent(GAME_CONTENT_DIR);
    constexpr const char* Bouncy = "0643dfa0-fd60-4f5a-9c00-529fb2275780";

    Game::PlayerPhysicsSettings settings;
    engine::ReadContext context("PlayerPhysicsSettings.json");
    // In the format string doubled braces become single ones and the lone pair takes the id. The
    // two settings cover both ways to give a material: a reference to a file, and inline fields
    // such as a friction of 0.1.
    engine::Read(boost::json::parse(fmt::format(R"({{"stopClimbPhysicsMaterial2D": {{"asset": "{}"}},
                                                   "stopMoveLess30PhysicsMaterial2D": {{"friction": 0.1}}}})",
                                                Bouncy)),
                 settings, context);
    ASSERT_FALSE(context.HasErrors());
    const auto* asset = engine::Assets::Load<engine::PhysicsMaterial2DAsset>(Bouncy);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(settings.StopClimbPhysicsMaterial2D(), asset->material) << "the file's one material";
    EXPECT_FLOAT_EQ(settings.StopClimbPhysicsMaterial2D()->bounciness(), 0.6f);
    EXPECT_FLOAT_EQ(settings.StopMoveLess30PhysicsMaterial2D()->friction(), 0.1f);

    // Every bad read below goes into this same settings object, so a reference that cleared or
    // replaced the material would show up in its own round.
    const auto kept = settings.StopClimbPhysicsMaterial2D();
    // An id made up for the test, a number as the asset, an asset beside an inline field, and a
    // plain string in place of an object.
    for (const char* bad : {R"({"asset": "00000000-0000-0000-0000-00000000dead"})", R"({"asset": 7})",
                            R"({"asset": "x", "friction": 1})", R"("Bouncy")"}) {
        engine::ReadContext badContext("PlayerPhysicsSettings.json");
        // The errors are expected here, so they are kept out of the log; they are still collected
        // in the context, where the checks below read them.
        badContext.logErrors = false;
        engine::Read(boost::json::parse(fmt::format(R"({{"stopClimbPhysicsMaterial2D": {}}})", bad)), settings,
                     badContext);
        ASSERT_TRUE(badContext.HasErrors()) << bad;
        // Looks for the setting's name anywhere in the path, which leaves room for an error
        // reported on a key nested inside it.
        EXPECT_NE(badContext.errors.front().path.find("stopClimbPhysicsMaterial2D"), std::string::npos)
            << badContext.errors.front().path;
        EXPECT_EQ(settings.StopClimbPhysicsMaterial2D(), kept) << bad;
    }
}

} // namespace
