/*
 * Checks the jump systems by stepping a small ECS world and reading back the player's velocity,
 * jump cooldown and queued sounds. A test adds its systems, calls Start, sets the input and the
 * player's components by hand, and runs single fixed steps with RunFixedOnce. Contacts, liquids
 * and zones are not simulated but written as components, so a step sees exactly the state its case
 * describes. The table tests build a new player for each row and delete it at the end of the pass,
 * so no cooldown, sound or effect carries over; the gravity sign does persist, and tests that vary
 * it set it again in each pass.
 */
#include <functional>
#include <optional>
#include <string>

#include "Arvix/ECS/ArEntityMappingService.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Components/BottomCollision.h"
#include "Game/Components/BottomSidesCollision.h"
#include "Game/Components/BottomSolvedCollision.h"
#include "Game/Components/BottomWideCollision.h"
#include "Game/Components/BottomWideSavedCollision.h"
#include "Game/Components/ConveyorExitEffectCooldown.h"
#include "Game/Components/ConveyorMode.h"
#include "Game/Components/JumpCooldown.h"
#include "Game/Components/JumpHelpCooldown.h"
#include "Game/Components/JumpMultiplier.h"
#include "Game/Components/LeftCollision.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TriggerStay2DEvent.h"
#include "Game/Components/VelocityJumpEffect.h"
#include "Game/Components/VelocityJumpEffectSettings.h"
#include "Game/Components/VelocityJumpZone.h"
#include "Game/Systems/FixedUpdate/ImpulseJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/JumpHelpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/PlayerStandJumpEffectPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpEffectSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpPhysicsSystem.h"
#include "Game/Systems/FixedUpdate/VelocityJumpZonePhysicsSystem.h"
#include "PlayerBallFixture.h"

namespace {

using engine::Vector2;
using system_test::Tag;
using system_test::Tagger;

// Handed to the player ball and compared again in JumpSounds, so a jump that queued some other
// event would fail there. The parse result is dereferenced during static initialisation, so the
// text has to be a well-formed id.
const engine::EventReference kJumpSound = *engine::EventReference::Parse("204dca78-7f21-4eda-b41a-f2e96634fd4a");

// jumpVelocity 10, jumpCooldown 0.3, down ratio 0.5 and an up curve g(t) = 1 - 0.2 t, linear.
constexpr const char* kJumpSettings = R"({
    "jumpVelocity": 10, "jumpCooldown": 0.3, "impulseJumpVelocityDownRatio": 0.5, "jumpStartVelocity": 4,
    "impulseJumpVelocityUpCurve": { "keys": [
        { "time": -5, "value": 2, "inTangent": -0.2, "outTangent": -0.2 },
        { "time": 5, "value": 0, "inTangent": -0.2, "outTangent": -0.2 } ] } })";

class Jumps : public system_test::PlayerBallTest {
protected:
    // The base set-up runs first because Physics works on the fixture it prepares; the settings
    // are then in place before a test body adds systems and calls Start.
    void SetUp() override {
        PlayerBallTest::SetUp();
        Physics(kJumpSettings);
    }

    // A player ball without gravity, so that only the systems change its velocity.
    ecs::Entity Player(Vector2 position = {0, 0}, float mass = 1.0f) {
        const ecs::Entity player = PlayerBall(position, 0.5f, kJumpSound);
        // This switches off only the pull on the body. The sign in root->gravity still tells the
        // systems which way is up, which is why the reversed cases can expect exact velocities
        // such as -10 with no fall mixed in.
        Body(player).SetGravityScale(0.0f);
        Body(player).SetMass(mass);
        return player;
    }
    // A converted body that can carry the player, moving at the given velocity.
    engine::GameObject* Carrier(Vector2 velocity) {
        engine::GameObject* object = Ball({5, 0}, 0.5f, "Carrier");
        auto* body = object->GetComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetVelocity(velocity);
        // The authoring component must hold the body before Convert runs, since the conversion is
        // what makes the body reachable from the carrier's entity.
        object->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(body);
        Convert(object);
        return object;
    }
    // Counts the queued sounds, with a missing container counting as none. A wrong sound still
    // adds to the count but fails the expectations inside the loop, so callers need to compare
    // only the number.
    int JumpSounds(ecs::Entity entity) {
        const auto* container = World().Get<Game::SoundEventContainer>(entity);
        if (!container) return 0;
        int count = 0;
        for (const Game::SoundEvent& sound : container->SoundEvents) {
            EXPECT_EQ(sound.EventReference, kJumpSound);
            EXPECT_EQ(sound.SoundType, Game::SoundType::OneShot);
            EXPECT_FALSE(sound.RelativeVelocity || sound.RotationVelocity || sound.EventInstance.has_value());
            ++count;
        }
        return count;
    }
    // The jump cooldown the entity carries, if any.
    std::optional<float> Cooldown(ecs::Entity entity) {
        // An empty result means that the component is absent, which callers must be able to tell
        // from a cooldown whose duration happens to be zero.
        const auto* cooldown = World().Get<Game::JumpCooldown>(entity);
        return cooldown ? std::optional<float>(cooldown->Duration) : std::nullopt;
    }
};

// One row serves both kinds of jump: the tags are functions applied to a fresh player, and the two
// flags say which kind is expected to leave the ground with them.
struct PermissionCase {
    const char* name;
    std::vector<Tagger> tags;
    bool impulseJumps;
    bool velocityJumps;
};

// Who may jump: solved ground, both bottom sides or the late-jump allowance, and for the impulse
// jump also a forcing stream; never during the cooldown, and the impulse jump never in a liquid
// or on a conveyor. The velocity jump leaves liquids and conveyors to its filter.
TEST_F(Jumps, PermissionTableForBothJumpKinds) {
    // From "cooldown" on, the rows pair solved ground, which alone permits both jumps, with one
    // blocking tag. A refused jump there can therefore be put down to that tag and not to missing
    // ground.
    const PermissionCase cases[] = {
        {"no ground tag", {}, false, false},
        {"first contact only (BottomCollision)", {Tag<Game::BottomCollision>()}, false, false},
        {"solved bottom", {Tag<Game::BottomSolvedCollision>()}, true, true},
        {"both bottom sides", {Tag<Game::BottomSidesCollision>()}, true, true},
        {"late-jump allowance", {Tag(Game::JumpHelpCooldown{0.1f})}, true, true},
        {"forcing stream", {Tag(Game::JumpMultiplier{1.0f, true})}, true, false},
        {"stream that does not force", {Tag(Game::JumpMultiplier{1.0f, false})}, false, false},
        {"cooldown", {Tag<Game::BottomSolvedCollision>(), Tag(Game::JumpCooldown{0.1f})}, false, false},
        {"conveyor exit", {Tag<Game::BottomSolvedCollision>(), Tag<Game::ConveyorExitEffectCooldown>()}, false, false},
        {"liquid", {Tag<Game::BottomSolvedCollision>(), Tag<Game::Liquid>()}, false, false},
        {"conveyor", {Tag<Game::BottomSolvedCollision>(), Tag<Game::ConveyorMode>()}, false, false},
    };
    // Both systems run for both kinds, so a player served by the wrong system, or by the two at
    // once, shows up as an unexpected jump or as a second sound.
    AddFixed<Game::ImpulseJumpPhysicsSystem>();
    AddFixed<Game::VelocityJumpPhysicsSystem>();
    Start();
    SetInput(0, 1);
    for (const PermissionCase& c : cases) {
        for (bool velocityKind : {false, true}) {
            const ecs::Entity player = Player();
            for (const Tagger& tag : c.tags) tag(World(), player);
            // Read before the step, because the "cooldown" row brings its own component. For that
            // row a cooldown found afterwards says nothing about whether a jump took place, so the
            // check below is skipped.
            const bool hadCooldown = World().Has<Game::JumpCooldown>(player);
            // Carrying this component moves a player from the impulse jump to the velocity jump.
            // The "forcing stream" row depends on it: the same tags let the impulse jump happen
            // without the effect, and with it neither system may jump.
            if (velocityKind) World().Replace<Game::VelocityJumpEffect>(player, Game::VelocityJumpEffect{});
            RunFixedOnce();
            const bool expected = velocityKind ? c.velocityJumps : c.impulseJumps;
            const char* kind = velocityKind ? "velocity jump" : "impulse jump";
            // The bound only separates standing still from jumping. The player starts at rest
            // without gravity, and an impulse jump from rest gives 10, since g(0) = 1 and the
            // forcing stream's multiplier is 1.
            EXPECT_EQ(Body(player).velocity().y > 1.0f, expected) << c.name << ", " << kind;
            EXPECT_EQ(JumpSounds(player), expected ? 1 : 0) << c.name << ", " << kind;
            if (!hadCooldown) {
                EXPECT_EQ(Cooldown(player).has_value(), expected) << c.name << ", " << kind;
            }
            World().DelEntity(player);
        }
    }
}

TEST_F(Jumps, NothingJumpsWhileTheButtonIsReleased) {
    AddFixed<Game::ImpulseJumpPhysicsSystem>();
    AddFixed<Game::VelocityJumpPhysicsSystem>();
    Start();
    const ecs::Entity impulse = Player({0, 0});
    const ecs::Entity velocity = Player({3, 0});
    World().Replace<Game::VelocityJumpEffect>(velocity, Game::VelocityJumpEffect{});
    for (ecs::Entity player : {impulse, velocity}) World().Replace<Game::BottomSolvedCollision>(player, {});
    // Both players are on solved ground, so the released button is all that holds the jump back.
    // The stick is pushed fully sideways, and the exact zero velocity expected below shows that
    // neither system turns it into motion.
    SetInput(1, 0);
    RunFixedOnce();
    for (ecs::Entity player : {impulse, velocity}) {
        EXPECT_EQ(Body(player).velocity(), Vector2(0, 0));
        EXPECT_FALSE(World().Has<Game::JumpCooldown>(player));
    }
}

// Velocities and expectedY are in world axes, not relative to gravity. With gravitySign 1 up is
// negative y, so a successful jump there has a negative expected value.
struct ImpulseCase {
    const char* name;
    int gravitySign;
    Vector2 velocity;
    float multiplier; // 0: no JumpMultiplier
    float expectedY;
};

// The down ratio slows a motion along gravity before the curve is read at the speed against
// gravity; the impulse is mass-scaled, so the change of velocity is g * M * jumpVelocity.
TEST_F(Jumps, ImpulseJumpAppliesDownRatioAndCurve) {
    const ImpulseCase cases[] = {
        // g(0) = 1: 0 + 10.
        {"standing", -1, {2, 0}, 0, 10.0f},
        // -3 -> -1.5, read at -1.5: g = 1.3, -1.5 + 13.
        {"falling", -1, {2, -3}, 0, 11.5f},
        // Rising at 2: no ratio, g(2) = 0.6: 2 + 6.
        {"rising", -1, {2, 2}, 0, 8.0f},
        // Twice the jump: 0 + 2 * 10.
        {"stream multiplier", -1, {2, 0}, 2, 20.0f},
        // Gravity up, falling upwards at 3: 1.5, read at -1.5, pushed down: 1.5 - 13.
        {"reversed gravity, falling", 1, {2, 3}, 0, -11.5f},
        // Gravity up, rising (moving down) at 2: g(2) = 0.6: -2 - 6.
        {"reversed gravity, rising", 1, {2, -2}, 0, -8.0f},
    };
    AddFixed<Game::ImpulseJumpPhysicsSystem>();
    Start();
    SetInput(0, 1);
    // The speeds at which the curve is read run from -1.5 to 2, well inside its keys at -5 and 5,
    // so the results do not depend on how the curve behaves beyond its ends.
    for (const ImpulseCase& c : cases) {
        root->gravity.SetSign(static_cast<float>(c.gravitySign));
        // A mass other than 1 shows whether the impulse is scaled by it. Without the scaling the
        // standing case would gain only 10 / 2.5 = 4 instead of 10.
        const ecs::Entity player = Player({0, 0}, 2.5f);
        World().Replace<Game::BottomSolvedCollision>(player, {});
        // The second value is false, so the stream does not force a jump. Permission comes from
        // the solved ground set above, and the component contributes its factor alone.
        if (c.multiplier != 0) World().Replace<Game::JumpMultiplier>(player, Game::JumpMultiplier{c.multiplier, false});
        Body(player).SetVelocity(c.velocity);
        RunFixedOnce();
        EXPECT_NEAR(Body(player).velocity().y, c.expectedY, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(Body(player).velocity().x, c.velocity.x) << c.name;
        // The full 0.3 from the settings is expected, because the jump system writes the cooldown
        // and no system added here counts it down within the step.
        EXPECT_EQ(Cooldown(player), std::optional<float>(0.3f)) << c.name;
        EXPECT_EQ(JumpSounds(player), 1) << c.name;
        World().DelEntity(player);
    }
}

// None and NullObject both leave the effect's parent null and differ in the rows that use them:
// None goes with the settings' jump, NullObject with the zone's. The last four are ways for a
// parent to yield no usable body: the object destroyed, its entity deleted, an object never
// converted, and an entity converted without a body.
enum class CarrierKind { None, NullObject, Moving, Destroyed, DeadEntity, NoEntity, NoBody };

// changeValue picks the source of the jump: false takes 10 and a cooldown of 0.3 from the
// settings, true takes 7 and 0.7 from the effect. minJumpVelocity applies either way, as the
// "settings with a zone minimum" row shows by raising 10 to 12.
struct VelocityCase {
    const char* name;
    int gravitySign;
    bool changeValue;
    CarrierKind carrier;
    Vector2 carrierVelocity;
    float minJumpVelocity;
    float expectedY;
};

// The velocity jump replaces the velocity along gravity and keeps the sideways one. A carrier
// moving against gravity adds to the zone's jump, one moving along gravity takes from it; a
// carrier at rest, gone or without a body gives the zone's value; MinJumpVelocity is a floor
// along up, so a fast sinking carrier can never make the jump push down.
TEST_F(Jumps, VelocityJumpVectorsFromSettingsZoneAndCarrier) {
    using K = CarrierKind;
    // A carrier rising at 2 gives 7 + 0.5 * 2 = 8, and one sinking at 2 gives 7 - 1 = 6. Sinking
    // at 30 would give 7 - 15 = -8, which the floor lifts to 0, or to 3 with that minimum. With
    // reversed gravity a carrier at -2 is rising, so the same 8 comes out as -8. The carrier's
    // sideways 4 must not reach the player.
    const VelocityCase cases[] = {
        {"settings", -1, false, K::None, {}, 0, 10},
        {"settings with a zone minimum", -1, false, K::None, {}, 12, 12},
        {"zone without carrier", -1, true, K::NullObject, {}, 0, 7},
        {"carrier rising at 2", -1, true, K::Moving, {4, 2}, 0, 8},
        {"carrier sinking at 2", -1, true, K::Moving, {4, -2}, 0, 6},
        {"carrier at rest", -1, true, K::Moving, {4, 0}, 0, 7},
        {"carrier creeping below the direction floor", -1, true, K::Moving, {0, 5e-6f}, 0, 7},
        {"carrier destroyed", -1, true, K::Destroyed, {0, 2}, 0, 7},
        {"carrier's entity gone", -1, true, K::DeadEntity, {0, 2}, 0, 7},
        {"carrier object without entity", -1, true, K::NoEntity, {}, 0, 7},
        {"carrier entity without body", -1, true, K::NoBody, {}, 0, 7},
        {"minimum over a rising carrier", -1, true, K::Moving, {0, 2}, 12, 12},
        {"minimum over a sinking carrier", -1, true, K::Moving, {0, -2}, 12, 12},
        {"carrier sinking fast: not pushed down", -1, true, K::Moving, {0, -30}, 0, 0},
        {"carrier sinking fast, minimum", -1, true, K::Moving, {0, -30}, 3, 3},
        {"reversed gravity, settings", 1, false, K::None, {}, 0, -10},
        {"reversed gravity, carrier rising", 1, true, K::Moving, {0, -2}, 0, -8},
        {"reversed gravity, carrier sinking", 1, true, K::Moving, {0, 2}, 0, -6},
    };
    AddFixed<Game::VelocityJumpPhysicsSystem>();
    Start();
    SetInput(0, 1);
    for (const VelocityCase& c : cases) {
        root->gravity.SetSign(static_cast<float>(c.gravitySign));
        const ecs::Entity player = Player();
        World().Replace<Game::BottomSolvedCollision>(player, {});
        // The -4 has to vanish from the result, which proves that the jump replaces the vertical
        // velocity and does not add to it: "settings" expects 10, not 6. The 3 must survive
        // unchanged.
        Body(player).SetVelocity({3, -4});
        // JumpVelocity 7, half the carrier's speed up or down, cooldown 0.7.
        Game::VelocityJumpEffect effect{c.changeValue, {}, 7, c.minJumpVelocity, 0.5f, 0.5f, 0.7f};
        engine::GameObject* carrier = nullptr;
        switch (c.carrier) {
            case K::None:
            case K::NullObject:
                break;
            case K::Moving:
            case K::Destroyed:
            case K::DeadEntity:
                carrier = Carrier(c.carrierVelocity);
                break;
            case K::NoEntity:
                carrier = Ball({5, 0}, 0.5f, "Loose");
                break;
            case K::NoBody:
                carrier = engine::GameObject::Create("Bodiless");
                Convert(carrier);
                break;
        }
        // Set while the carrier is still alive, so that the steps below turn a once valid
        // reference into one whose object or entity is gone.
        effect.ParentRigidbodyObject = carrier;
        if (c.carrier == K::Destroyed) {
            engine::Destroy(carrier);
            // Destroy only queues the object. Flushing here completes it before the fixed step, so
            // the jump system meets a parent that no longer exists and not one still waiting to be
            // removed.
            engine::ObjectSystem::Get().FlushDestroys();
        }
        if (c.carrier == K::DeadEntity) {
            ecs::Entity carrierEntity;
            // The entity has to be looked up while the mapping still knows it. Deleting it
            // afterwards leaves the game object and its body alive, so this case differs from the
            // destroyed one.
            ASSERT_TRUE(Arvix::ECS::ArEntityMappingService::GetEntity(carrier, carrierEntity));
            World().DelEntity(carrierEntity);
        }
        World().Replace<Game::VelocityJumpEffect>(player, effect);
        RunFixedOnce();
        EXPECT_NEAR(Body(player).velocity().y, c.expectedY, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(Body(player).velocity().x, 3.0f) << c.name << ": the sideways velocity is kept";
        EXPECT_EQ(Cooldown(player), std::optional<float>(c.changeValue ? 0.7f : 0.3f)) << c.name;
        EXPECT_EQ(JumpSounds(player), 1) << c.name;
        World().DelEntity(player);
    }
}

// A zone hands its values to whatever stays in it, once per live entity; the player's own rule
// then overwrites them with the defaults where it holds.
TEST_F(Jumps, ZoneAndSpeedRuleWriteTheEffect) {
    // The zone system is added ahead of the speed rule. In one step atWall's effect is written by
    // the zone and then overwritten by the rule, and the checks below rely on that order.
    AddFixed<Game::VelocityJumpZonePhysicsSystem>();
    AddFixed<Game::VelocityJumpEffectSystem>();
    Start();
    engine::GameObject* parent = engine::GameObject::Create("Lift");
    // At rest and without a wall contact this player does not meet the speed rule, so the zone's
    // values survive on it. The other one is slow and touches a wall, which is enough for the rule
    // to hold.
    const ecs::Entity inZone = Player({0, 0});
    const ecs::Entity atWall = Player({3, 0});
    World().Replace<Game::VelocityJumpEffectSettings>(atWall, Game::VelocityJumpEffectSettings{5, 3});
    World().Replace<Game::RightCollision>(atWall, {});

    const ecs::Entity zone = World().NewEntity();
    // The five numbers all differ, so a value copied into the wrong field of the effect would be
    // noticed. The up and down multipliers are the likeliest to be swapped, hence 0.5 and 0.25.
    World().Replace<Game::VelocityJumpZone>(zone, Game::VelocityJumpZone{true, parent, 7, 2, 0.5f, 0.25f, 0.7f});
    Game::TriggerStay2DEvent stay;
    for (ecs::Entity e : {inZone, atWall}) stay.Other.Add(e);
    // The event sits on the zone's entity and lists the players as the others; the players
    // themselves carry nothing that points to the zone.
    World().Replace<Game::TriggerStay2DEvent>(zone, stay);
    RunFixedOnce();

    const auto* copied = World().Get<Game::VelocityJumpEffect>(inZone);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->ChangeValue);
    EXPECT_EQ(copied->ParentRigidbodyObject.get(), parent);
    EXPECT_EQ((std::vector<float>{copied->JumpVelocity, copied->MinJumpVelocity, copied->JumpVelocityMultiplierUp,
                                  copied->JumpVelocityMultiplierDown, copied->JumpCooldown}),
              (std::vector<float>{7, 2, 0.5f, 0.25f, 0.7f}));
    const auto* overwritten = World().Get<Game::VelocityJumpEffect>(atWall);
    ASSERT_NE(overwritten, nullptr);
    // With the flag cleared and the parent null, a later velocity jump takes 10 from the settings
    // and not the zone's 7, and no lift adds its speed.
    EXPECT_FALSE(overwritten->ChangeValue) << "the wall rule gives the settings' jump";
    EXPECT_EQ(overwritten->ParentRigidbodyObject.get(), nullptr);
}

struct SpeedRuleCase {
    const char* name;
    int gravitySign;
    Vector2 velocity;
    bool wall;
    bool armed;
};

// The rule arms the velocity jump in two situations: sideways speed above MinVelocityX while
// falling slower than MaxVelocityY, or slow at a wall, whatever the vertical motion. Both limits
// are exclusive, as the rows at exactly 5 and exactly 3 stay unarmed, and level flight does not
// count as falling. Sideways speed is taken without its sign, while falling is judged along
// gravity, so {6, 1} arms only when gravity is reversed.
TEST_F(Jumps, SpeedRuleArmsWhenFastAndOnlyStartingToFall) {
    // MinVelocityX 5, MaxVelocityY 3.
    const SpeedRuleCase cases[] = {
        {"fast, starting to fall", -1, {6, -1}, false, true},
        {"fast leftwards, starting to fall", -1, {-6, -1}, false, true},
        {"fast, rising", -1, {6, 1}, false, false},
        {"fast, level", -1, {6, 0}, false, false},
        {"fast, falling hard", -1, {6, -3}, false, false},
        {"slow, starting to fall", -1, {5, -1}, false, false},
        {"slow, at a wall", -1, {0, 2}, true, true},
        {"reversed gravity, starting to fall", 1, {6, 1}, false, true},
        {"reversed gravity, rising", 1, {6, -1}, false, false},
    };
    AddFixed<Game::VelocityJumpEffectSystem>();
    Start();
    for (const SpeedRuleCase& c : cases) {
        root->gravity.SetSign(static_cast<float>(c.gravitySign));
        const ecs::Entity player = Player();
        World().Replace<Game::VelocityJumpEffectSettings>(player, Game::VelocityJumpEffectSettings{5, 3});
        // The left side is used here and the right side in the zone test, so between them both
        // wall contacts are covered.
        if (c.wall) World().Replace<Game::LeftCollision>(player, {});
        Body(player).SetVelocity(c.velocity);
        RunFixedOnce();
        EXPECT_EQ(World().Has<Game::VelocityJumpEffect>(player), c.armed) << c.name;
        World().DelEntity(player);
    }
}

// Walking off a ledge: the step that loses the wide contact grants the allowance, which a jump in
// a later step uses and withdraws; the first step's jump is not yet allowed.
TEST_F(Jumps, LateJumpAllowanceIsGrantedOnLeavingTheGroundAndWithdrawnByTheJump) {
    Game(R"({ "jumpHelpDuration": 0.25 })");
    // The jump system comes before the one that grants the allowance. An allowance granted in a
    // step is thus seen by the jump only in the following step, which the checks after the first
    // loss depend on.
    AddFixed<Game::ImpulseJumpPhysicsSystem>();
    AddFixed<Game::JumpHelpPhysicsSystem>();
    Start();
    const ecs::Entity player = Player();
    // The button is held from the start, yet no jump is due while the wide contacts last: they are
    // not among the grounds that permit one.
    SetInput(0, 1);

    // One wide contact lost while another holds: still on the ground.
    World().Replace<Game::BottomWideCollision>(player, {});
    World().Replace<Game::BottomWideSavedCollision>(player, {});
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::JumpHelpCooldown>(player)) << "on the ground: nothing to grant";

    // The saved contact without the current one is what counts as having just left the ground. No
    // system added here removes the saved contact, so the condition stays true in the next step
    // too.
    World().Del<Game::BottomWideCollision>(player);
    RunFixedOnce();
    ASSERT_NE(World().Get<Game::JumpHelpCooldown>(player), nullptr);
    EXPECT_FLOAT_EQ(World().Get<Game::JumpHelpCooldown>(player)->Cooldown, 0.25f);
    EXPECT_FALSE(Cooldown(player).has_value()) << "the allowance is first used in the next step";

    // A running allowance is restarted by another loss of the wide contact.
    World().Get<Game::JumpHelpCooldown>(player)->Cooldown = 0.05f;
    // The button is released so that the running allowance is not spent by a jump in this step.
    // The value can then rise from 0.05 back to 0.25 only through a new grant.
    SetInput(0, 0);
    RunFixedOnce();
    EXPECT_FLOAT_EQ(World().Get<Game::JumpHelpCooldown>(player)->Cooldown, 0.25f);

    // With the saved contact gone nothing grants a new allowance in this step, so its absence at
    // the end shows the withdrawal by the jump.
    World().Del<Game::BottomWideSavedCollision>(player);
    SetInput(0, 1);
    RunFixedOnce();
    EXPECT_TRUE(Cooldown(player).has_value()) << "jumped on the allowance";
    EXPECT_FALSE(World().Has<Game::JumpHelpCooldown>(player)) << "and it is withdrawn";
}

struct KickCase {
    const char* name;
    float h;
    float velocityX;
    bool cooldown;
    float expectedX;
};

// During the cooldown the stick asks for h * jumpStartVelocity, here 0.5 * 4 = 2, and gets it only
// if the player is slower than that, whichever way it moves: -1 becomes 2, but -3 stays -3
// although the stick points right. A centred stick asks for 0 and so changes nothing.
TEST_F(Jumps, StandJumpKicksSidewaysWhileTheCooldownLasts) {
    // jumpStartVelocity 4.
    const KickCase cases[] = {
        {"standing, half right", 0.5f, 0, true, 2},
        {"slow, half right", 0.5f, 1, true, 2},
        {"slow the other way", 0.5f, -1, true, 2},
        {"faster right", 0.5f, 3, true, 3},
        {"faster left", 0.5f, -3, true, -3},
        {"standing, half left", -0.5f, 0, true, -2},
        {"no stick", 0.0f, 1, true, 1},
        {"no cooldown", 0.5f, 1, false, 1},
    };
    AddFixed<Game::PlayerStandJumpEffectPhysicsSystem>();
    Start();
    for (const KickCase& c : cases) {
        const ecs::Entity player = Player();
        // No jump system runs here, so the cooldown that marks a recent jump is placed by hand.
        if (c.cooldown) World().Replace<Game::JumpCooldown>(player, Game::JumpCooldown{0.3f});
        // The upward 5 stands for a jump already under way; the kick must leave it as it is.
        Body(player).SetVelocity({c.velocityX, 5});
        SetInput(c.h, 1);
        RunFixedOnce();
        EXPECT_FLOAT_EQ(Body(player).velocity().x, c.expectedX) << c.name;
        EXPECT_FLOAT_EQ(Body(player).velocity().y, 5.0f) << c.name;
        World().DelEntity(player);
    }
}

} // namespace
