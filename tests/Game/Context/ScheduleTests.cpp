/*
 * Pins down the static system schedule and the registry that supplies its systems. The schedule is
 * one sequence: fixed-step systems, then one-frame removals, then frame systems. It is compared
 * with name tables kept here, each removal is run against a real world, and the registry is
 * checked against the scheduled names. Adding or moving a system means changing schedule, tables
 * and counts together: 88 + 29 + 38 = 155 entries, of which the 126 that are not removals need a
 * registered factory. The last test watches a running context root report the names that have
 * none.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Arvix/Core/ArDebug.h"
#include "Engine/Core/Log.h"
#include "Game/Context/GameSystems.h"
#include "Game/Context/SystemRegistry.h"
#include "Game/Context/SystemSchedule.h"
#include "Game/Components/AffectedByLaserMode.h"
#include "Game/Components/TriggerEnter2DEvent.h"
#include "Game/Components/TriggerExit2DEvent.h"
#include "Game/Components/LaserEnterEvent.h"
#include "Game/Components/LaserStayEvent.h"
#include "Game/Components/LaserExitEvent.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/CollisionExit2DEvent.h"
#include "Game/Components/TopCollision.h"
#include "Game/Components/LeftCollision.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/TopLeftCollision.h"
#include "Game/Components/TopRightCollision.h"
#include "Game/Components/BottomSolvedCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/BottomLeftSideCollision.h"
#include "Game/Components/BottomRightSideCollision.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/AnyOppositeSideCollision.h"
#include "Game/Components/AnyOppositeCollision.h"
#include "Game/Components/AnyCollision.h"
#include "Game/Components/MostStableCollision.h"
#include "Game/Components/VelocityJumpEffect.h"
#include "Game/Components/RaycastBottomCollision.h"
#include "Game/Components/RaycastLeftCollision.h"
#include "Game/Components/RaycastRightCollision.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/ForceStreamInfluence.h"
#include "Game/Components/Contact.h"
#include "Ecs/Systems.h"
#include "Ecs/World.h"
#include "ContextFixture.h"

namespace {

using context_test::ContextTest;
using Game::ScheduleSlot;

// Checks the shape of the schedule without naming its entries: unique names, unbroken blocks, and
// a removal function exactly where one belongs.
TEST(SystemSchedule, HoldsEveryListOnceAndInBlocks) {
    int fixed = 0, removals = 0, frame = 0;
    std::set<std::string_view> names;
    // Starts at the lowest slot value, so the first entry passes the order check whichever block
    // it belongs to.
    ScheduleSlot previous = ScheduleSlot::FixedUpdate;
    for (const Game::ScheduleEntry& entry : Game::SystemSchedule()) {
        // insert reports false in second when the name is already there, so a repeat is caught
        // even when its two entries lie in different blocks.
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " is listed twice";
        // Relies on the enum values rising in block order: FixedUpdate, OneFrame, Update. A fixed
        // system placed after a removal would have a lower value than its predecessor and fail
        // here.
        EXPECT_GE(static_cast<int>(entry.Slot), static_cast<int>(previous)) << entry.Name << " is out of its block";
        previous = entry.Slot;
        // Holds in both directions: a removal without its function fails, and so does a system
        // that carries one.
        EXPECT_EQ(entry.AddRemoval != nullptr, entry.Slot == ScheduleSlot::OneFrame) << entry.Name;
        (entry.Slot == ScheduleSlot::FixedUpdate ? fixed : entry.Slot == ScheduleSlot::OneFrame ? removals : frame)++;
    }
    // These totals change with every entry added to or taken from the schedule, together with the
    // tables below and the count of built systems further down.
    EXPECT_EQ(fixed, 88);
    EXPECT_EQ(removals, 29);
    EXPECT_EQ(frame, 38);
}

// The schedule as designed: every system of both lists and every removal step, in order. A swap,
// a misspelling or a missing entry fails here, whatever the counts say.
const char* const kFixedSystems[] = {
    "PhysicsRotateToSystem",
    "RotatorSystem",
    "RelativeRotationSystem",
    "CollisionsPhysicsSystem",
    "PlayerRaycastCollisionSystem",
    "PlayerMoveInputSwitchSystem",
    "ForceStreamSystem",
    "CoinPickupsPhysicsSystem",
    "HeartPickupsPhysicsSystem",
    "ApplePickupsPhysicsSystem",
    "CheckpointsPhysicsSystem",
    "FinishPhysicsSystem",
    "TutorialFinishPhysicsSystem",
    "TrampolinePhysicsSystem",
    "SpringPhysicsSystem",
    "BulletMovementSystem",
    "PlayerLandedStopEffectPhysicsSystem",
    "VelocityJumpZonePhysicsSystem",
    "LiquidZoneSystem",
    "FrictionEffectPhysicsSystem",
    "PlayerAngularVelocityEffectPhysicsSystem",
    "FreezeRotationEffectPhysicsSystem",
    "PlayerJustLandedStopEffectPhysicsSystem",
    "PlayerLandedDecelerationEffectPhysicsSystem",
    "VelocityJumpEffectSystem",
    "ImpulseJumpPhysicsSystem",
    "VelocityJumpPhysicsSystem",
    "JumpHelpPhysicsSystem",
    "PlayerStandJumpEffectPhysicsSystem",
    "PlayerInputStartEffectPhysicsSystem",
    "PlayerInputSwitchEffectPhysicsSystem",
    "PlayerInputCancelEffectPhysicsSystem",
    "PlayerLandedMovePhysicsSystem",
    "PlayerUnlandedMovePhysicsSystem",
    "PlayerStuckHelpEffectSystem",
    "PlayerRotationPhysicsSystem",
    "PlayerUnlandedSlowdownEffectSystem",
    "PlayerPushSystem",
    "FollowPlayerSystem",
    "TrapSettleSystem",
    "TrapMovementSystem",
    "PushEffectSystem",
    "DamageZonePhysicsSystem",
    "BossDeathZoneSystem",
    "DeathZonePhysicsSystem",
    "Physics2DResetSystem",
    "PlayerLiquidMovementSystem",
    "PlayerLiquidJumpSystem",
    "JumpAttackSystem",
    "BounceEffectSystem",
    "PathMovementSystem",
    "PathMovementMultiplySystem",
    "BossMovementSystem",
    "CirclePathMovementObjectsSystem",
    "EnemyShockSystem",
    "EnemyVisionAreaSystem",
    "EnemyMovementBorderSystem",
    "EnemyReactionMeleeSystem",
    "EnemyReactionGunSystem",
    "EnemyJumpSystem",
    "EnemyMovementSystem",
    "BulletCollisionPhysicsSystem",
    "CrushSystem",
    "DetectContactSystem",
    "DropPlatformSystem",
    "SpikeSystem",
    "ExplosionSystem",
    "VaseSystem",
    "DynamicCoinGeneratorSystem",
    "DestructibleObjectDamageSystem",
    "UninterruptibleCleanupSystem",
    "PlayerAnimationsSystem",
    "EnemyAnimationSystem",
    "BossAnimationSystem",
    "DamageSystem",
    "ContactDamageSystem",
    "VelocityLimitSystem",
    "DetectConveyorSystem",
    "ConveyorSystem",
    "LaserSystem",
    "AffectedByLaserSystem",
    "TriggerSystem",
    "DestructibleObjectSystem",
    "ShadowSystem",
    "SoundSystem",
    "Rigidbody2DPrevVelocitySystem",
    "DestroySystem",
    "PlayerDestroySystem",
};
// The removals follow the last fixed system, so each system of a step can still see these
// components before they are cleared. The names are those of the component types, and the removal
// test below looks its steps up by them.
const char* const kRemovals[] = {
    "AffectedByLaserMode",
    "TriggerEnter2DEvent",
    "TriggerExit2DEvent",
    "LaserEnterEvent",
    "LaserStayEvent",
    "LaserExitEvent",
    "CollisionEnter2DEvent",
    "CollisionExit2DEvent",
    "TopCollision",
    "LeftCollision",
    "RightCollision",
    "TopLeftCollision",
    "TopRightCollision",
    "BottomSolvedCollision",
    "BottomWideSavedCollision",
    "BottomLeftSideCollision",
    "BottomRightSideCollision",
    "BottomSidesCollision",
    "AnyOppositeSideCollision",
    "AnyOppositeCollision",
    "AnyCollision",
    "MostStableCollision",
    "VelocityJumpEffect",
    "RaycastBottomCollision",
    "RaycastLeftCollision",
    "RaycastRightCollision",
    "Liquid",
    "ForceStreamInfluence",
    "Contact",
};
// The positions quoted beside registrations in the context tests count from one within a table:
// SlowMotionCooldownSystem is 25 here and EyesSystem is 38.
const char* const kFrameSystems[] = {
    "RotateToSystem",
    "FadeToSystem",
    "VisibilityBoundsUpdateSystem",
    "VisibilityCheckSystem",
    "ShooterSystem",
    "PhasePlatformSystem",
    "AttackDelaySystem",
    "AttackCooldownSystem",
    "ShootCooldownSystem",
    "EnemyShockCooldownSystem",
    "EnemyIdleCooldownSystem",
    "EnemyActivateVisionTimerSystem",
    "EnemyLostVisionTimerSystem",
    "EnemyPlayerLostCooldownSystem",
    "ContactExitCooldownSystem",
    "ExplosionCooldownSystem",
    "ExplosionReactivateCooldownSystem",
    "WaypointCooldownSystem",
    "ConveyorExitEffectCooldownSystem",
    "DisableUnlandedMovementCooldownSystem",
    "TrapCooldownSystem",
    "JumpCooldownSystem",
    "JumpHelpCooldownSystem",
    "PushCooldownSystem",
    "SlowMotionCooldownSystem",
    "PlayerSpawnSystem",
    "PlayerGraphicRotationSystem",
    "HealthSystem",
    "BulletAutoDestroyCooldownSystem",
    "EnemyDeathSystem",
    "PlayerStuckHelpEffectCooldownSystem",
    "TrapAnimationSystem",
    "TrampolineAnimationSystem",
    "CheckpointAnimationsSystem",
    "CoinAnimationsSystem",
    "FinishAnimationSystem",
    "ChallengesSystem",
    "EyesSystem",
};

TEST(SystemSchedule, HoldsEveryEntryInItsDesignedPlace) {
    struct Expected {
        std::string_view name;
        ScheduleSlot slot;
    };
    // The three tables are joined in schedule order, so one index serves both sequences: entry 0
    // is the first fixed system, entry 88 the first removal and entry 117 the first frame system.
    std::vector<Expected> expected;
    for (const char* name : kFixedSystems) expected.push_back({name, ScheduleSlot::FixedUpdate});
    for (const char* name : kRemovals) expected.push_back({name, ScheduleSlot::OneFrame});
    for (const char* name : kFrameSystems) expected.push_back({name, ScheduleSlot::Update});
    const auto schedule = Game::SystemSchedule();
    // Must hold before the loop, which indexes the schedule by the length of the expected list.
    ASSERT_EQ(schedule.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // One entry missing and another added elsewhere leave the size equal, but every position
        // between the two then mismatches. The first index reported is where to look.
        EXPECT_EQ(schedule[i].Name, expected[i].name) << "entry " << i;
        EXPECT_EQ(schedule[i].Slot, expected[i].slot) << schedule[i].Name;
    }
}

// Ties a component type to its schedule name, so that code handed only a value can get the type
// back through decltype.
template <class K>
struct Kind {
    std::string_view name;
    using Type = K;
};

// Each removal step clears the component it is named after, and only that one.
TEST(SystemSchedule, EachRemovalClearsTheComponentItNames) {
    // The schedule offers a removal only as a name and a function, so the types have to be spelled
    // out here. A new removal needs a line in this tuple to be probed, and it then also takes part
    // in the probes of all the others.
    const auto kinds =
        std::make_tuple(Kind<Game::AffectedByLaserMode>{"AffectedByLaserMode"},
                        Kind<Game::TriggerEnter2DEvent>{"TriggerEnter2DEvent"},
                        Kind<Game::TriggerExit2DEvent>{"TriggerExit2DEvent"},
                        Kind<Game::LaserEnterEvent>{"LaserEnterEvent"}, Kind<Game::LaserStayEvent>{"LaserStayEvent"},
                        Kind<Game::LaserExitEvent>{"LaserExitEvent"},
                        Kind<Game::CollisionEnter2DEvent>{"CollisionEnter2DEvent"},
                        Kind<Game::CollisionExit2DEvent>{"CollisionExit2DEvent"},
                        Kind<Game::TopCollision>{"TopCollision"}, Kind<Game::LeftCollision>{"LeftCollision"},
                        Kind<Game::RightCollision>{"RightCollision"}, Kind<Game::TopLeftCollision>{"TopLeftCollision"},
                        Kind<Game::TopRightCollision>{"TopRightCollision"},
                        Kind<Game::BottomSolvedCollision>{"BottomSolvedCollision"},
                        Kind<Game::BottomWideSavedCollision>{"BottomWideSavedCollision"},
                        Kind<Game::BottomLeftSideCollision>{"BottomLeftSideCollision"},
                        Kind<Game::BottomRightSideCollision>{"BottomRightSideCollision"},
                        Kind<Game::BottomSidesCollision>{"BottomSidesCollision"},
                        Kind<Game::AnyOppositeSideCollision>{"AnyOppositeSideCollision"},
                        Kind<Game::AnyOppositeCollision>{"AnyOppositeCollision"},
                        Kind<Game::AnyCollision>{"AnyCollision"},
                        Kind<Game::MostStableCollision>{"MostStableCollision"},
                        Kind<Game::VelocityJumpEffect>{"VelocityJumpEffect"},
                        Kind<Game::RaycastBottomCollision>{"RaycastBottomCollision"},
                        Kind<Game::RaycastLeftCollision>{"RaycastLeftCollision"},
                        Kind<Game::RaycastRightCollision>{"RaycastRightCollision"}, Kind<Game::Liquid>{"Liquid"},
                        Kind<Game::ForceStreamInfluence>{"ForceStreamInfluence"}, Kind<Game::Contact>{"Contact"});
    // Keeps pointers into the schedule, so its entries have to outlive the loop that collects
    // them.
    std::map<std::string_view, const Game::ScheduleEntry*> removals;
    for (const Game::ScheduleEntry& entry : Game::SystemSchedule())
        if (entry.Slot == ScheduleSlot::OneFrame) removals[entry.Name] = &entry;

    // Unpacks the tuple into a parameter pack; the fold at the end calls check once for each kind,
    // in tuple order.
    std::apply(
        [&](const auto&... probed) {
            // Generic, because each kind is a type of its own; K is recovered from the argument.
            auto check = [&](const auto& kind) {
                using K = typename std::decay_t<decltype(kind)>::Type;
                const auto found = removals.find(kind.name);
                // A failed ASSERT returns from this lambda only, so the remaining kinds are still
                // probed.
                ASSERT_NE(found, removals.end()) << kind.name;
                // Each kind gets a new world. With a shared one, components cleared by earlier
                // steps would be missing from the count below.
                ecs::World world;
                const ecs::Entity entity = world.NewEntity();
                // Every kind on one entity: the step must take its own and leave the others.
                std::apply(
                    [&](const auto&... all) {
                        (world.Replace<typename std::decay_t<decltype(all)>::Type>(entity, {}), ...);
                    },
                    kinds);
                ecs::Systems systems(world);
                // Adds the removal as the only step of this list, so whatever is missing after Run
                // was taken by it. Init has to come before Run.
                found->second->AddRemoval(systems);
                systems.Init();
                systems.Run();
                EXPECT_FALSE(world.Has<K>(entity)) << kind.name << " is not cleared by its own step";
                // Counts what survived over all kinds. With 29 on the entity and one cleared, 28
                // must be left; a step that also took a second kind would leave 27.
                std::size_t left = 0;
                std::apply(
                    [&](const auto&... all) {
                        ((left += world.Has<typename std::decay_t<decltype(all)>::Type>(entity) ? 1 : 0), ...);
                    },
                    kinds);
                // Taken from the tuple's size, so it stays right when kinds are added. Together
                // with the check above it proves that the one missing component is the step's own.
                EXPECT_EQ(left, std::tuple_size_v<decltype(kinds)> - 1) << kind.name << " clears more than its own";
                systems.Destroy();
            };
            (check(probed), ...);
        },
        kinds);
}

TEST(SystemRegistry, RefusesNamesItCannotSchedule) {
    engine::Log::SetStderrEnabled(false);
    // A local registry keeps these registrations out of the global one that the context tests use.
    Game::SystemRegistry registry;
    // Makes no system at all and is still accepted under a valid name: registration looks at the
    // name and at whether there is a factory, not at what the factory would return.
    auto factory = [] { return std::unique_ptr<ecs::ISystem>(); };
    struct Case {
        const char* name;
        bool accepted;
    } const cases[] = {
        {"RotatorSystem", true},
        {"RotatorSystem", false}, // the first registration stays
        {"RotatorSytem", false},  // misspelt: would never be built
        {"Contact", false},       // a removal step, not a system
    };
    // The order of the rows matters: the second RotatorSystem is refused only because the first
    // was accepted in the same registry.
    for (const Case& c : cases) {
        // Opened for each row, so the error from one refusal is not counted for the next, and the
        // accepted row can be shown to log none under its name.
        engine::LogCapture log;
        EXPECT_EQ(registry.Register(c.name, factory), c.accepted) << c.name;
        EXPECT_EQ(log.Contains(c.name, engine::LogLevel::Error), !c.accepted) << c.name;
    }
    // A name that is in the schedule does not help an empty factory. The lookup below finds
    // nothing under it, so a refused call leaves no entry behind.
    EXPECT_FALSE(registry.Register("EyesSystem", nullptr));
    // The refused repeat has not removed the first registration.
    EXPECT_NE(registry.Find("RotatorSystem"), nullptr);
    EXPECT_EQ(registry.Find("EyesSystem"), nullptr);
    engine::Log::SetStderrEnabled(true);
}

// Every system of both lists is built: the game registers a constructor under each name, and
// each makes a system.
TEST(SystemRegistry, TheGameRegistersEverySystemOfBothLists) {
    // Filled by the game's own registration function, apart from the global registry, so what
    // other tests register cannot hide a missing name.
    Game::SystemRegistry registry;
    Game::RegisterGameSystems(registry);
    int built = 0;
    for (const Game::ScheduleEntry& entry : Game::SystemSchedule()) {
        // Removals bring their own function in the schedule and have no factory to find.
        if (entry.Slot == ScheduleSlot::OneFrame) continue;
        const Game::SystemRegistry::Factory* factory = registry.Find(entry.Name);
        EXPECT_NE(factory, nullptr) << entry.Name << " is not built";
        // Goes on to the next entry, so one run names every system that lacks a factory while
        // avoiding the null dereference below.
        if (!factory) continue;
        // The system is made and dropped at once: it is only constructed here, with no injection
        // and no Init.
        EXPECT_NE((*factory)(), nullptr) << entry.Name;
        ++built;
    }
    // 88 fixed and 38 frame systems. This counts the factories found and called, so it would also
    // fail if the schedule itself had lost entries.
    EXPECT_EQ(built, 126);
}

// Only one system is registered, so every other one of both lists is missing when the lists are
// built.
TEST_F(ContextTest, DebugBuildsNameTheSystemsNotBuiltYet) {
    Register("RotatorSystem");
    Game::ContextRoot* root = LoadContext();
    ASSERT_NE(root, nullptr);

    for (const bool debug : {true, false}) {
        Arvix::Core::ArDebug::SetDebug(debug);
        // Opened after the switch is set and before the lists are built again, so it holds the
        // messages of this pass alone and none from the load.
        engine::LogCapture log;
        // Called directly on a root that has already started, to build its lists once under each
        // setting without loading the scene again.
        root->InitECS(*Arvix::Core::ArContextRoot::Container());
        // One missing name from the fixed list and one from the frame list, so the report has to
        // cover both. With debug off neither may appear.
        EXPECT_EQ(log.Contains("PhysicsRotateToSystem"), debug);
        EXPECT_EQ(log.Contains("EyesSystem"), debug);
        // The comma makes the search match the name as an item in the list of missing systems.
        EXPECT_FALSE(log.Contains("RotatorSystem,")) << "a registered system is built";
        EXPECT_FALSE(log.Contains("AffectedByLaserMode")) << "removal steps are always built";
    }
}

} // namespace
