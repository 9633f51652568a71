// Every prefab of the content, placed and converted the way a level places it, must carry what
// the filters of the systems meant for its kind read: the converted components, the side tags its
// collision-detection flags enable, and the event providers of its colliders. A prefab converts
// cleanly with its authored values long before it reaches its systems, so this is checked apart.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/Prefabs.h"
#include "Game/Authoring/ArCollision2DProvider.h"
#include "Game/Authoring/ArTrigger2DProvider.h"
#include "Game/Components/Apple.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/Coin.h"
#include "Game/Components/Heart.h"
#include "Game/Components/Pickup.h"
#include "Game/Components/TagRef.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/CollisionsDetection.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/FreezeRotationEffect.h"
#include "Game/Components/FrictionEffect.h"
#include "Game/Components/JumpAttack.h"
#include "Game/Components/Physics2DMaterialDefaults.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerLandedStopEffect.h"
#include "Game/Components/PlayerStuckHelpEffect.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/UnlandedSlowdownEffect.h"
#include "Game/Components/VelocityJumpEffectSettings.h"
#include "Game/Components/VelocityJumpZone.h"
#include "Game/Components/VelocityLimit.h"
#include "Game/Enums/CollisionExtensions.h"
#include "Game/Components/CanContact.h"
#include "Game/Components/CanCrush.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/CrushObject.h"
#include "Game/Components/DeathZone.h"
#include "Game/Components/Destroyable.h"
#include "Game/Components/DestructibleObject.h"
#include "Game/Components/Health.h"
#include "Game/Components/Spike.h"
#include "Game/Components/SpriteRendererRef.h"
#include "Game/Components/Vase.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Arvix/ECS/GameObjectRef.h"
#include "Game/Components/BoxCollider2DRef.h"
#include "Game/Components/CanActivate.h"
#include "Game/Components/Conveyor.h"
#include "Game/Components/ForceStream.h"
#include "Game/Components/LiquidZone.h"
#include "Game/Components/Trap.h"
#include "Game/Components/AffectedByLaser.h"
#include "Game/Components/Laser.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Trampoline.h"
#include "Game/Enums/TrampolineAnimationState.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Objects/Transform.h"
#include "Game/Components/CollisionEnter2DEvent.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/DropPlatform.h"
#include "Game/Components/PathMovement.h"
#include "Game/Components/PathMovementMultiply.h"
#include "Game/Components/PhasePlatform.h"
#include "Game/Components/RelativeRotation.h"
#include "Game/Components/Rotator.h"
#include "Game/Components/Shadow.h"
#include "Game/Components/TriggerReceiver.h"
#include "Game/Components/TriggerSender.h"
#include "Game/Components/VisibilityBounds.h"
#include "Game/Points/PointRef.h"
#include "Game/Components/AnimationsRef.h"
#include "Game/Components/Boss.h"
#include "Game/Components/BossMovement.h"
#include "Game/Components/Bullet.h"
#include "Game/Components/Shooter.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyMovement.h"
#include "Game/Components/EnemyReactionGun.h"
#include "Game/Components/EnemyReactionMelee.h"
#include "Game/Components/EnemyShock.h"
#include "Game/Components/EnemyVisionArea.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Components/TagRef.h"
#include "Game/Enums/BossAnimationState.h"
#include "Game/Enums/EnemyAnimationState.h"
#include "SystemFixture.h"
#include "Support/ContentTest.h"

namespace {

namespace fs = std::filesystem;
using Game::Physics2DCollision;

// What one prefab kind must carry once converted.
struct Needs {
    // The components the systems' filters include, by name for the failure message.
    std::vector<std::pair<const char*, std::function<bool(ecs::World&, ecs::Entity)>>> components;
    // Flags of CollisionsDetection whose tags the systems read.
    std::vector<Physics2DCollision> flags;
    // The object carries a trigger collider whose events reach the entity.
    bool triggerEvents = false;
    // The object's collision events reach the entity.
    bool collisionEvents = false;
    // A bullet: whether it falls (its body's gravity scale is not 0), matching its Bullet.UseGravity.
    std::optional<bool> falls;
};

// Pairs a test for one component type with the name to print when it is missing. Wrapping the
// typed call in a std::function lets components of different types share one list. The name is
// kept as a bare pointer, so it has to outlive the table; string literals do.
template <class T>
std::pair<const char*, std::function<bool(ecs::World&, ecs::Entity)>> Has(const char* name) {
    return {name, [](ecs::World& world, ecs::Entity entity) { return world.Has<T>(entity); }};
}

// The player: every movement system, and the death, death-zone and jump-attack filters.
Needs PlayerNeeds() {
    Needs needs;
    // Each entry is checked separately, so one run names all the components a broken player prefab
    // lacks and not just the first.
    needs.components = {
        Has<Game::Player>("Player"),
        Has<Game::Rigidbody2DRef>("Rigidbody2DRef"),
        Has<Game::CircleCollider2DRef>("CircleCollider2DRef"),
        Has<Game::CollisionsDetection>("CollisionsDetection"),
        Has<Arvix::ECS::TransformRef>("TransformRef"),
        Has<Game::Rigidbody2DPrevVelocity>("Rigidbody2DPrevVelocity"),
        Has<Game::Physics2DMaterialDefaults>("Physics2DMaterialDefaults"),
        Has<Game::VelocityLimit>("VelocityLimit"),
        Has<Game::PlayerLandedStopEffect>("PlayerLandedStopEffect"),
        Has<Game::PlayerStuckHelpEffect>("PlayerStuckHelpEffect"),
        Has<Game::UnlandedSlowdownEffect>("UnlandedSlowdownEffect"),
        Has<Game::FrictionEffect>("FrictionEffect"),
        Has<Game::FreezeRotationEffect>("FreezeRotationEffect"),
        Has<Game::VelocityJumpEffectSettings>("VelocityJumpEffectSettings"),
        Has<Game::Destroyable>("Destroyable"),
        Has<Game::Health>("Health"),
        Has<Game::CanMakeDamage>("CanMakeDamage"),
        Has<Game::JumpAttack>("JumpAttack"),
        Has<Game::CrushObject>("CrushObject"),
    };
    // Check looks these up in the entity's CollisionsDetection one at a time. A system that begins
    // to read another side tag of the player needs its flag added here, or a prefab without that
    // flag would still pass.
    needs.flags = {Physics2DCollision::Any,
                   Physics2DCollision::Bottom,
                   Physics2DCollision::BottomBounce,
                   Physics2DCollision::BottomLeftSide,
                   Physics2DCollision::BottomRightSide,
                   Physics2DCollision::BottomSides,
                   Physics2DCollision::BottomSolved,
                   Physics2DCollision::BottomWide,
                   Physics2DCollision::BottomWideSaved,
                   Physics2DCollision::MostStable,
                   Physics2DCollision::Left,
                   Physics2DCollision::Right,
                   Physics2DCollision::Top,
                   Physics2DCollision::AnyOppositeSide,
                   Physics2DCollision::AnyOpposite};
    return needs;
}

// The zone asks for no flags, so Check does not look for a CollisionsDetection on it. What it does
// ask for beside its component is a trigger collider and the provider that passes the trigger's
// events on.
Needs VelocityJumpZoneNeeds() {
    Needs needs;
    needs.components = {Has<Game::VelocityJumpZone>("VelocityJumpZone")};
    needs.triggerEvents = true;
    return needs;
}

// Makes the needs of a kind that asks only for components and perhaps trigger events, so that such
// a kind can be written in a table row. Names and types are matched by position, so there must be
// at least as many names as types; the index is not checked.
template <class... Components>
std::function<Needs()> NeedsOf(std::vector<const char*> names, bool triggerEvents = false) {
    // The list is captured by copy, because the function is called long after the argument is
    // gone. The result is a function and not a finished Needs, which is what the tables store.
    return [names, triggerEvents] {
        Needs needs;
        // The fold below runs over the comma operator, which goes strictly from left to right, so
        // the counter keeps names and types in step. For Rotator and TransformRef it takes
        // names[0] and then names[1].
        std::size_t i = 0;
        (needs.components.push_back(Has<Components>(names[i++])), ...);
        needs.triggerEvents = triggerEvents;
        return needs;
    };
}

// The PointRef is required on the same entity as the Conveyor, not on a child, since Check is
// given the root's entity for this kind.
Needs ConveyorNeeds() {
    Needs needs;
    needs.components = {Has<Game::Conveyor>("Conveyor"), Has<Game::PointRef>("PointRef")};
    needs.triggerEvents = true;
    return needs;
}

// Both force stream prefabs use this, so the steady one must carry CanActivate as well.
Needs ForceStreamNeeds() {
    Needs needs;
    needs.components = {Has<Game::ForceStream>("ForceStream"), Has<Game::CanActivate>("CanActivate")};
    needs.triggerEvents = true;
    return needs;
}

// The plain and the hurting liquid share these needs; what makes one of them hurt is not asked for
// here.
Needs LiquidNeeds() {
    Needs needs;
    needs.components = {Has<Game::LiquidZone>("LiquidZone"), Has<Game::BoxCollider2DRef>("BoxCollider2DRef")};
    needs.triggerEvents = true;
    return needs;
}

Needs TrapNeeds() {
    Needs needs;
    needs.components = {Has<Game::Trap>("Trap"), Has<Game::Rigidbody2DRef>("Rigidbody2DRef"),
                        Has<Arvix::ECS::TransformRef>("TransformRef")};
    // Asking for flags also makes CollisionsDetection compulsory, although it is not in the list
    // above: Check fails with a null pointer there before it compares the flags. The trap needs
    // both kinds of input, side tags and trigger events.
    needs.flags = {Physics2DCollision::Bottom, Physics2DCollision::Left, Physics2DCollision::Right};
    needs.triggerEvents = true;
    return needs;
}

// Collectables: picked through their trigger, removed (and bagged) by the destroy system.
template <class Kind>
Needs PickupNeeds(bool tagged) {
    Needs needs;
    // The template cannot print the name of Kind, so the message is a general one; the prefab's
    // file name in the trace tells which pickup failed.
    needs.components = {Has<Kind>("the pickup's own component"), Has<Game::Destroyable>("Destroyable"),
                        Has<Game::Pickup>("Pickup"), Has<Arvix::ECS::GameObjectRef>("GameObjectRef"),
                        Has<Arvix::ECS::TransformRef>("TransformRef")};
    // The tag is asked for separately from the common components, so a pickup without one could
    // use the same function by passing false. Apple, coin and heart all pass true.
    if (tagged) needs.components.push_back(Has<Game::TagRef>("TagRef"));
    needs.triggerEvents = true;
    return needs;
}

// Explosives: the explosion filter, and removal once blown up.
Needs ExplosiveNeeds() {
    // Nothing is asked about colliders or events, so an explosive prefab that lacks an event
    // provider still passes here. Both explosive prefabs use this list.
    Needs needs;
    needs.components = {Has<Game::CanExplosion>("CanExplosion"), Has<Game::CanMakeDamage>("CanMakeDamage"),
                        Has<Game::Rigidbody2DRef>("Rigidbody2DRef"), Has<Game::Destroyable>("Destroyable"),
                        Has<Arvix::ECS::GameObjectRef>("GameObjectRef")};
    return needs;
}

// A drop platform hides only once out of view and falls only on a player's collision.
Needs DropPlatformNeeds() {
    Needs needs;
    needs.components = {Has<Game::DropPlatform>("DropPlatform"), Has<Game::Rigidbody2DRef>("Rigidbody2DRef"),
                        Has<Game::VisibilityBounds>("VisibilityBounds")};
    // This asks for two things in Check: the collision provider and at least one collider that is
    // not a trigger. A platform with trigger colliders only would never be landed on.
    needs.collisionEvents = true;
    return needs;
}

// A shadow shows only while its caster is in view, and its ray skips the caster's own collider.
Needs ShadowCasterNeeds() {
    Needs needs;
    // Collider2DRef is asked for in its general form, so the shape of the caster's collider does
    // not matter to this check.
    needs.components = {Has<Game::Shadow>("Shadow"), Has<Game::Rigidbody2DRef>("Rigidbody2DRef"),
                        Has<Game::Collider2DRef>("Collider2DRef"), Has<Game::VisibilityBounds>("VisibilityBounds")};
    return needs;
}

// The melee enemy's strike zone: an entity whose trigger reports who stands in it.
Needs StrikeZoneNeeds() {
    // No component is listed, so the trigger and its provider are the whole check. That the zone
    // has an entity of its own is asserted by the test before it calls Check.
    Needs needs;
    needs.triggerEvents = true;
    return needs;
}

// Objects below a prefab's root that carry their own entity: the rotators' targets, the parts of an
// example made of several objects.
struct ObjectNeeds {
    // The path starts below the root and does not include the root's name: "Graphics/Attack" is
    // the child Attack of the child Graphics. Renaming either object in the prefab makes the
    // lookup return null and the test fail.
    const char* path; // below the root, as Transform::Find takes it
    std::function<Needs()> needs;
};

// Lists the child objects to check beside the root, by prefab file name. A prefab may stand here
// while its root needs nothing, as the laser door does; its children are then still checked. A
// child with its own entity that is not listed here goes unchecked.
const std::map<std::string, std::vector<ObjectNeeds>>& ObjectTable() {
    // A static local is built on the first call and kept, so the reference returned stays valid
    // for the rest of the run.
    static const std::map<std::string, std::vector<ObjectNeeds>> table = {
        {"rotating-gear.json",
         {{"Gear Graphic", NeedsOf<Game::Rotator, Arvix::ECS::TransformRef>({"Rotator", "TransformRef"})}}},
        {"wheel-spokes.json",
         {{"Spokes", NeedsOf<Game::RelativeRotation, Arvix::ECS::TransformRef>({"RelativeRotation", "TransformRef"})}}},
        {"one-way-platform.json",
         {{"Platform", NeedsOf<Game::PathMovement, Game::PointRef, Game::Rigidbody2DRef, Game::TriggerReceiver>(
                           {"PathMovement", "PointRef", "Rigidbody2DRef", "TriggerReceiver"})},
          {"Switch", NeedsOf<Game::TriggerSender>({"TriggerSender"}, true)}}},
        {"enemy.json", {{"Graphics/Attack", StrikeZoneNeeds}}},
        {"laser-door.json",
         {{"Laser Button", NeedsOf<Game::AffectedByLaser, Game::TriggerSender>({"AffectedByLaser", "TriggerSender"})},
          {"Door", NeedsOf<Game::TriggerReceiver>({"TriggerReceiver"})}}},
    };
    return table;
}

// Walking enemies: vision, patrol, attacks, shock, death and animation, and the damage they take
// and deal.
template <class Reaction>
Needs EnemyNeeds(const char* reaction) {
    // The reaction is the one component that differs between the kinds: EnemyReactionMelee for the
    // enemy, EnemyReactionGun for both gunners. Its name comes in as an argument because the
    // template cannot derive it from the type.
    Needs needs;
    needs.components = {
        Has<Game::Enemy>("Enemy"),
        Has<Game::EnemyMovement>("EnemyMovement"),
        Has<Game::EnemyVisionArea>("EnemyVisionArea"),
        Has<Reaction>(reaction),
        Has<Game::EnemyShock>("EnemyShock"),
        Has<Game::FacingDirection>("FacingDirection"),
        Has<Game::CircleCollider2DRef>("CircleCollider2DRef"),
        Has<Game::Rigidbody2DRef>("Rigidbody2DRef"),
        Has<Arvix::ECS::TransformRef>("TransformRef"),
        Has<Game::SkeletonAnimationRef>("SkeletonAnimationRef"),
        Has<Game::AnimationsRef<Game::EnemyAnimationState>>("AnimationsRef<EnemyAnimationState>"),
        Has<Game::TagRef>("TagRef"),
        Has<Game::Health>("Health"),
        Has<Game::Destroyable>("Destroyable"),
        Has<Game::CanMakeDamage>("CanMakeDamage"),
        Has<Arvix::ECS::GameObjectRef>("GameObjectRef"),
    };
    // Bottom is the one side asked of an enemy, against fifteen flags for the player. As with the
    // trap, this also requires a CollisionsDetection that the list above does not name.
    needs.flags = {Physics2DCollision::Bottom};
    return needs;
}

// Bullets: flight, hits with damage (by their solid collider's collision events), and removal; a
// straight one is moved by its system alone, an arcing one falls.
Needs BulletNeeds(bool arcing) {
    Needs needs;
    needs.components = {Has<Game::Bullet>("Bullet"),
                        Has<Game::Rigidbody2DRef>("Rigidbody2DRef"),
                        Has<Game::Collider2DRef>("Collider2DRef"),
                        Has<Game::CanMakeDamage>("CanMakeDamage"),
                        Has<Game::Destroyable>("Destroyable"),
                        Has<Arvix::ECS::GameObjectRef>("GameObjectRef")};
    // Bullets strike through collision events, so a bullet whose colliders are all triggers fails
    // even though it converts without complaint.
    needs.collisionEvents = true;
    // The optional is set for both kinds, and false is a demand of its own: a straight bullet must
    // have a gravity scale of 0. Leaving it empty, as the other kinds do, would skip the check.
    needs.falls = arcing;
    return needs;
}

// The boss asks for no flags and no event provider, so only the presence of these components is
// tested. The animation reference is typed by the boss's own state enum, and one made for the
// enemy's states would not satisfy it.
Needs BossNeeds() {
    Needs needs;
    needs.components = {Has<Game::Boss>("Boss"),
                        Has<Game::BossMovement>("BossMovement"),
                        Has<Game::PointRef>("PointRef"),
                        Has<Game::Rigidbody2DRef>("Rigidbody2DRef"),
                        Has<Game::SkeletonAnimationRef>("SkeletonAnimationRef"),
                        Has<Game::AnimationsRef<Game::BossAnimationState>>("AnimationsRef<BossAnimationState>")};
    return needs;
}

// Every prefab file of the content with what its kind needs. A kind whose systems are not built
// yet needs nothing so far; its entry is filled when they land. A prefab missing from the table
// fails, so a new one is never left unchecked.
const std::map<std::string, std::function<Needs()>>& Table() {
    // An entry of {} is an empty std::function, which tests as false; it may be asked about but
    // not called. Kinds whose function takes an argument, such as BulletNeeds, are wrapped in a
    // lambda, because the table holds functions without parameters. Two prefabs of one kind may
    // share a function, but each file still needs its own row.
    static const std::map<std::string, std::function<Needs()>> table = {
        {"player.json", PlayerNeeds},
        {"velocity-jump-zone.json", VelocityJumpZoneNeeds},
        {"apple.json", [] { return PickupNeeds<Game::Apple>(true); }},
        {"boss.json", BossNeeds},
        {"bouncer.json", {}},
        {"breakable.json", NeedsOf<Game::DestructibleObject, Game::Health, Game::SpriteRendererRef, Game::CanContact,
                                   Game::Rigidbody2DPrevVelocity, Game::Destroyable, Arvix::ECS::GameObjectRef>(
                               {"DestructibleObject", "Health", "SpriteRendererRef", "CanContact",
                                "Rigidbody2DPrevVelocity", "Destroyable", "GameObjectRef"})},
        {"bullet.json", [] { return BulletNeeds(false); }},
        {"bullet-arc.json", [] { return BulletNeeds(true); }},
        {"checkpoint.json", {}},
        {"circle-platform.json", {}},
        {"coin-burst.json", {}},
        {"coin.json", [] { return PickupNeeds<Game::Coin>(true); }},
        {"conveyor.json", ConveyorNeeds},
        {"crate.json", NeedsOf<Game::CanCrush, Game::Rigidbody2DRef, Game::Destroyable>(
                           {"CanCrush", "Rigidbody2DRef", "Destroyable"})},
        {"damage-zone.json", NeedsOf<Game::CanMakeDamage>({"CanMakeDamage"})},
        {"death-zone.json", NeedsOf<Game::DeathZone>({"DeathZone"}, true)},
        {"decor-ring.json", {}},
        {"drop-platform.json", DropPlatformNeeds},
        {"enemy-border.json", {}},
        {"enemy-see-through.json", {}},
        {"enemy.json", [] { return EnemyNeeds<Game::EnemyReactionMelee>("EnemyReactionMelee"); }},
        {"explosive.json", ExplosiveNeeds},
        {"explosive-box.json", ExplosiveNeeds},
        {"eyes.json", {}},
        {"finish.json", {}},
        {"force-stream.json", ForceStreamNeeds},
        {"force-stream-steady.json", ForceStreamNeeds},
        {"gunner.json", [] { return EnemyNeeds<Game::EnemyReactionGun>("EnemyReactionGun"); }},
        {"gunner-arc.json", [] { return EnemyNeeds<Game::EnemyReactionGun>("EnemyReactionGun"); }},
        {"heart.json", [] { return PickupNeeds<Game::Heart>(true); }},
        {"laser.json", NeedsOf<Game::Laser, Arvix::ECS::TransformRef, Game::BoxCollider2DRef>(
                           {"Laser", "TransformRef", "BoxCollider2DRef"})},
        {"laser-door.json", {}},
        {"liquid.json", LiquidNeeds},
        {"hurting-liquid.json", LiquidNeeds},
        {"splash.json", {}},
        {"mirror.json", {}},
        {"moving-platform.json", {}},
        {"one-way-platform.json", {}},
        {"phase-platform.json",
         NeedsOf<Game::PhasePlatform, Game::Rigidbody2DRef>({"PhasePlatform", "Rigidbody2DRef"})},
        {"platform-train.json",
         NeedsOf<Game::PathMovementMultiply, Game::PointRef>({"PathMovementMultiply", "PointRef"})},
        {"player-follower.json", {}},
        {"press.json", {}},
        {"rotating-gear.json", NeedsOf<Game::Rigidbody2DRef>({"Rigidbody2DRef"})},
        {"shadow-caster.json", ShadowCasterNeeds},
        {"shadow.json", {}},
        {"shooter.json", NeedsOf<Game::Shooter, Game::CanActivate>({"Shooter", "CanActivate"})},
        {"spawn-point.json", {}},
        {"spikes.json", NeedsOf<Game::Spike, Game::CanMakeDamage>({"Spike", "CanMakeDamage"}, true)},
        {"spring.json", {}},
        {"trampoline-ball.json", {}},
        {"trampoline.json", NeedsOf<Game::Trampoline, Game::AnimationsRef<Game::TrampolineAnimationState>>(
                                {"Trampoline", "AnimationsRef<TrampolineAnimationState>"}, true)},
        {"trap.json", TrapNeeds},
        {"trigger.json", {}},
        {"tutorial-finish.json", {}},
        {"vase.json",
         NeedsOf<Game::Vase, Game::Health, Game::Rigidbody2DRef, Game::SpriteRendererRef, Game::CanContact,
                 Game::Destroyable, Arvix::ECS::GameObjectRef>(
             {"Vase", "Health", "Rigidbody2DRef", "SpriteRendererRef", "CanContact", "Destroyable", "GameObjectRef"})},
        {"wheel-spokes.json", NeedsOf<Game::Rigidbody2DRef, Game::PathMovement>({"Rigidbody2DRef", "PathMovement"})},
    };
    return table;
}

// The content base makes the prefabs available by id, and the system test base supplies the world
// into which they are converted. Check is a member because it reads that world.
class PrefabFilters : public testing_support::ContentTestOf<system_test::SystemTest> {
protected:
    // Returns void because the ASSERT macros inside it leave with a plain return. They end only
    // this call: the test goes on to the next object or prefab, with the failure recorded.
    void Check(const Needs& needs, ecs::Entity entity, engine::GameObject& object);
};

TEST_F(PrefabFilters, EveryPrefabCarriesWhatTheSystemsOfItsKindRead) {
    const fs::path folder = fs::path(GAME_CONTENT_DIR) / "prefabs";
    // The folder is read at run time and not from a list, so a file added to it is picked up
    // without a change here. Subfolders are not entered, and whatever lies directly in the folder
    // is looked up by its name.
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        SCOPED_TRACE(name);
        const auto entry = Table().find(name);
        // An ASSERT in the test body ends the whole test, so after one unknown file the remaining
        // prefabs are not looked at in that run.
        ASSERT_NE(entry, Table().end()) << "a prefab with no entry in the table of kinds";
        const auto objects = ObjectTable().find(name);
        // A prefab is skipped only when neither table asks for anything. checkpoint.json stops
        // here, before it is even read. laser-door.json has an empty row in the first table but
        // two children in the second, so it goes on.
        if (!entry->second && objects == ObjectTable().end()) continue;
        // Calling an empty std::function would throw, hence the default Needs. With no components,
        // no flags, both event switches off and no fall demand, it lets Check pass the root
        // without testing anything.
        const Needs needs = entry->second ? entry->second() : Needs{};

        // The lambda closes the file as it returns. If the file could not be opened the text is
        // empty, and the parse below throws, which fails the test.
        const std::string text = [&] {
            std::ifstream in(file.path());
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        // Prefabs are fetched by the id inside the file, not by the file name, so the two need not
        // resemble each other. A file without an id, or with one that is not a string, throws
        // here.
        const std::string id = boost::json::value_to<std::string>(boost::json::parse(text).at("id"));
        engine::GameObject* prefab = engine::Prefabs::Get(id);
        ASSERT_NE(prefab, nullptr);
        // The instance stays in the world when the loop moves on, so later prefabs are converted
        // beside earlier ones. That does not disturb the result, as Check reads only the entity
        // and object handed to it.
        auto* view = Arvix::Core::ArExtensions::ArInstantiate<Arvix::ECS::ArEntity>(prefab, engine::Vector3{},
                                                                                    engine::Quaternion::identity);
        ASSERT_NE(view, nullptr);
        // The entity must exist and still be alive right after the call, before any system has
        // run; the component checks would otherwise be asked of a dead entity.
        ASSERT_TRUE(World().IsAlive(view->Entity()));
        Check(needs, view->Entity(), *view->gameObject());
        if (objects != ObjectTable().end())
            for (const ObjectNeeds& object : objects->second) {
                // This adds the child's path to the trace beside the file name, so a failure in a
                // prefab with several parts names the part.
                SCOPED_TRACE(object.path);
                engine::Transform* child = view->gameObject()->transform()->Find(object.path);
                ASSERT_NE(child, nullptr);
                ecs::Entity entity;
                // The child's entity is found through its object, because the root's view only
                // knows its own. The assertion also guards the output argument: without a mapping
                // the entity would still be a default one and must not reach Check.
                ASSERT_TRUE(Arvix::ECS::ArEntityMappingService::GetEntity(child->gameObject(), entity));
                Check(object.needs(), entity, *child->gameObject());
            }
    }
}

// Works through the demands in turn and leaves out those that a kind did not make. Plain findings
// use EXPECT, so several faults show in one run; ASSERT is kept for pointers that the following
// lines dereference.
void PrefabFilters::Check(const Needs& needs, ecs::Entity entity, engine::GameObject& object) {
    for (const auto& [component, has] : needs.components)
        EXPECT_TRUE(has(World(), entity)) << "no " << component << " after conversion";
    // With no flags asked for, a missing CollisionsDetection is no failure, so kinds that do not
    // use side tags need not carry one.
    if (!needs.flags.empty()) {
        const auto* detection = World().Get<Game::CollisionsDetection>(entity);
        ASSERT_NE(detection, nullptr);
        // None is refused even when the wanted flags are set beside it, since the flags would then
        // be present but have no effect.
        EXPECT_FALSE(Game::CollisionExtensions::IsSet(detection->Physics2DCollision, Physics2DCollision::None))
            << "None turns the classification off";
        for (Physics2DCollision flag : needs.flags)
            EXPECT_TRUE(Game::CollisionExtensions::IsSet(detection->Physics2DCollision, flag))
                << "the flag " << static_cast<int>(flag) << " is not set";
    }
    if (needs.triggerEvents) {
        // One trigger among several colliders is enough, so an object may carry solid ones as
        // well. An object without colliders leaves this false and fails.
        bool trigger = false;
        for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>())
            trigger = trigger || collider->isTrigger();
        EXPECT_TRUE(trigger) << "no trigger collider on the entity's object";
        // The collider and the provider are tested apart because either can be missing alone, and
        // the trigger without its provider still looks right in the prefab.
        EXPECT_NE(object.GetComponent<Game::ArTrigger2DProvider>(), nullptr)
            << "its trigger events never reach the entity";
    }
    if (needs.collisionEvents) {
        EXPECT_NE(object.GetComponent<Game::ArCollision2DProvider>(), nullptr)
            << "its collision events never reach the entity";
        // The reverse of the trigger search: one collider that is not a trigger is enough. A kind
        // that set both event switches would need one of each.
        bool solid = false;
        for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>())
            solid = solid || !collider->isTrigger();
        EXPECT_TRUE(solid) << "a trigger makes no collision events";
    }
    // This asks whether a demand was made, not whether the bullet falls. For a straight bullet the
    // optional holds false, and the block still runs.
    if (needs.falls) {
        const auto* body = object.GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        // The comparison is between two truth values, so the size of the gravity scale does not
        // matter. A straight bullet with scale 0 gives false == false and passes; with scale 1 it
        // gives true against false and fails.
        EXPECT_EQ(body->gravityScale() != 0.0f, *needs.falls) << "gravity scale " << body->gravityScale();
        const auto* bullet = World().Get<Game::Bullet>(entity);
        ASSERT_NE(bullet, nullptr);
        // The body and the component state the same thing in two places, and both are held to the
        // same demand, so a prefab in which only one of them was changed fails here.
        EXPECT_EQ(bullet->UseGravity, *needs.falls);
    }
}

} // namespace
