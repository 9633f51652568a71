/*
 * Runs the push, push-marker and jump-attack systems one fixed step at a time and checks what each
 * step leaves behind. A system is registered with AddFixed before Start; the test then puts
 * components on entities, calls RunFixedOnce and reads velocities, components or scene objects.
 * The JumpAttack fixture does the registration and the common setup in SetUp. Loops that reuse an
 * entity have to clear what the previous pass left on it.
 */
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Graphics/DestroyAfter.h"
#include "Engine/Objects/Scene.h"
#include "Game/Components/BottomBounceCollision.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Health.h"
#include "Game/Components/JumpAttack.h"
#include "Game/Components/LeftCollision.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerPush.h"
#include "Game/Components/Push.h"
#include "Game/Components/PushCooldown.h"
#include "Game/Components/RightCollision.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/TagRef.h"
#include "Game/Systems/FixedUpdate/JumpAttackSystem.h"
#include "Game/Systems/FixedUpdate/PlayerPushSystem.h"
#include "Game/Systems/FixedUpdate/PushEffectSystem.h"
#include "SystemFixture.h"

namespace {

using system_test::SystemTest;

class PushAndJumpAttack : public SystemTest {};

// One system instance serves all the cases while the gravity sign changes after Start, so the sign
// must be read on each step, not cached.
TEST_F(PushAndJumpAttack, APushIsLiftedAgainstGravityAndKeepsTheRequestedDirection) {
    AddFixed<Game::PushEffectSystem>();
    Start();
    struct Case {
        int gravitySign;
        engine::Vector2 direction;
        engine::Vector2 velocity;
    };
    // Each expected velocity has length 10, the impulse 20 divided by mass 2, so the lift changes
    // the direction but not the strength. For (1, 0): 8.165² + 5.774² = 66.7 + 33.3 = 100. The
    // request (-1, -1) is longer than 1 and still gives 10, so the length of the direction does
    // not scale the push.
    const Case cases[] = {
        {-1, {1, 0}, {8.1649658f, 5.7735027f}},    // sideways: lifted to 45 degrees
        {-1, {0, 1}, {0, 10}},                     // already steeply up: unchanged
        {-1, {-1, -1}, {-8.1649658f, 5.7735027f}}, // down and left: turned up to 45 degrees
        {1, {1, 0}, {8.1649658f, -5.7735027f}},    // gravity up: lifted downwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y << " sign " << c.gravitySign);
        root->gravity.SetSign(static_cast<float>(c.gravitySign));
        engine::GameObject* ball = Ball({0, 0});
        auto* body = ball->GetComponent<engine::Rigidbody2D>();
        body->SetMass(2.0f);
        const ecs::Entity entity = Convert(ball);
        World().Replace<Game::Rigidbody2DRef>(entity, Game::Rigidbody2DRef{engine::Ref(body)});
        World().Replace<Game::Health>(entity, {});
        World().Replace<Game::Push>(entity, Game::Push{c.direction, 20.0f, 0.4f});
        RunFixedOnce();
        // Impulse 20 on mass 2.
        EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(body->velocity().y, c.velocity.y, 1e-3f);
        // The push is consumed by the step that applies it, so it acts once.
        EXPECT_FALSE(World().Has<Game::Push>(entity));
        const auto* cooldown = World().Get<Game::PushCooldown>(entity);
        ASSERT_NE(cooldown, nullptr);
        // The cooldown keeps the direction as requested, not as lifted: (1, 0) stays (1, 0)
        // although the body moves off at a slant.
        EXPECT_EQ(cooldown->Direction, c.direction);
        EXPECT_FLOAT_EQ(cooldown->Duration, 0.4f);
        EXPECT_FALSE(cooldown->CheckGround);
    }
}

// The two requirements are tested apart: the first entity has a body but no Health, the second has
// Health but no body. In both cases the push must outlast the step and start no cooldown.
TEST_F(PushAndJumpAttack, APushWithoutHitPointsOrBodyWaits) {
    AddFixed<Game::PushEffectSystem>();
    Start();
    const ecs::Entity noHealth = Convert(Ball({0, 0}));
    World().Replace<Game::Rigidbody2DRef>(noHealth, Game::Rigidbody2DRef{engine::Ref(
                                                        Ball({5, 0})->GetComponent<engine::Rigidbody2D>())});
    const ecs::Entity noBody = World().NewEntity();
    World().Replace<Game::Health>(noBody, {});
    for (ecs::Entity entity : {noHealth, noBody}) World().Replace<Game::Push>(entity, Game::Push{{1, 0}, 5, 1});
    RunFixedOnce();
    for (ecs::Entity entity : {noHealth, noBody}) {
        EXPECT_TRUE(World().Has<Game::Push>(entity));
        EXPECT_FALSE(World().Has<Game::PushCooldown>(entity));
    }
}

// A step has three outcomes for the marker. Touching an entity on the faced side adds it, no
// contact on that side removes it, and contact with a null entity, the static wall of the table,
// leaves it as it was.
TEST_F(PushAndJumpAttack, PushMarkerFollowsTheFacedTouchedSide) {
    AddFixed<Game::PlayerPushSystem>();
    Start();
    const ecs::Entity crate = World().NewEntity();
    World().Replace<Game::Health>(crate, {});
    const ecs::Entity player = World().NewEntity();
    World().Replace<Game::Player>(player, {});
    struct Case {
        const char* what;
        Game::Direction facing;
        bool left, right;
        ecs::Entity other;
        bool before, after;
    };
    // The two wall rows differ only in the marker's state before and after; together they tell
    // leaving it alone apart from adding or removing it.
    const Case cases[] = {
        {"facing a touched crate on the left", Game::Direction::Left, true, false, crate, false, true},
        {"facing a touched crate on the right", Game::Direction::Right, false, true, crate, false, true},
        {"a static wall adds nothing", Game::Direction::Left, true, false, {}, false, false},
        {"a static wall removes nothing", Game::Direction::Left, true, false, {}, true, true},
        {"facing away from the touch", Game::Direction::Right, true, false, crate, true, false},
        {"touching nothing", Game::Direction::Left, false, false, crate, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World().Replace<Game::FacingDirection>(player, Game::FacingDirection{c.facing});
        // All cases share one player, so the contacts of the previous case have to go first;
        // otherwise the left touch of the first row would still be there in the second.
        World().Del<Game::LeftCollision>(player);
        World().Del<Game::RightCollision>(player);
        if (c.left) World().Replace<Game::LeftCollision>(player, Game::LeftCollision{c.other});
        if (c.right) World().Replace<Game::RightCollision>(player, Game::RightCollision{c.other});
        if (c.before) World().AddIfAbsent<Game::PlayerPush>(player);
        else World().Del<Game::PlayerPush>(player);
        RunFixedOnce();
        EXPECT_EQ(World().Has<Game::PlayerPush>(player), c.after);
    }
}

// Holds a player falling at 3 units/s and an enemy whose tag the player may hit. There is no
// contact yet: a test starts a landing by putting BottomBounceCollision on the player.
class JumpAttack : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        AddFixed<Game::JumpAttackSystem>();
        Start();
        enemyTag.Tag = Arvix::Tags::ArTag("7f1c2a64-1f0a-4b4e-9d55-2f7d8a1b6c11", "Enemy/Melee");
        enemy = World().NewEntity();
        World().Replace<Game::TagRef>(enemy, enemyTag);
        World().Replace<Game::Health>(enemy, Game::Health{3, {}, {}, {}});
        effect = engine::GameObject::Create("Attack VFX");
        effect->SetActive(false);
        engine::GameObject* ball = Ball({1, 2});
        player = Convert(ball);
        World().Replace<Game::JumpAttack>(player, Game::JumpAttack{engine::Ref(effect), sound, {enemyTag.Tag}});
        World().Replace<Game::CanMakeDamage>(player, Game::CanMakeDamage{2, true, true, false});
        World().Replace<Game::Rigidbody2DPrevVelocity>(player, Game::Rigidbody2DPrevVelocity{{0, -3}});
        World().Replace<Game::TagRef>(player, playerTag);
    }
    // The template shares its name with the copies, so it is left out by pointer. Copies already
    // being destroyed do not count.
    int EffectCopies() {
        int copies = 0;
        for (const engine::GameObject* object : engine::SceneRegistry::GetActiveScene().GetRootGameObjects())
            if (object != effect && object->name() == "Attack VFX" && !object->IsDestroying()) ++copies;
        return copies;
    }
    // Events stay in the container between steps, so this is the total since the start of the
    // test. No container means no sound so far.
    std::size_t Sounds() {
        const auto* sounds = World().Get<Game::SoundEventContainer>(player);
        return sounds ? sounds->SoundEvents.size() : 0;
    }

    Game::TagRef enemyTag, playerTag;
    engine::EventReference sound{engine::EventReference::Parse("11111111-2222-3333-4444-555555555555").value()};
    engine::GameObject* effect = nullptr;
    ecs::Entity enemy, player;
};

// The damage repeats every step of the landing; the effect and the sound mark each new attack.
TEST_F(JumpAttack, DamagesEveryStepOfTheLandingWithOneEffectAndSoundPerAttack) {
    World().Replace<Game::BottomBounceCollision>(player, Game::BottomBounceCollision{enemy});
    for (int step = 0; step < 3; ++step) {
        // Removed before each step, so an event found afterwards was created by that very step.
        World().Del<Game::DamageEvent>(enemy);
        RunFixedOnce();
        const auto* damage = World().Get<Game::DamageEvent>(enemy);
        ASSERT_NE(damage, nullptr) << step;
        EXPECT_EQ(damage->Amount, 2);
        EXPECT_FALSE(damage->DestroyEntity);
        EXPECT_TRUE(damage->DamageTag == playerTag.Tag);
    }
    EXPECT_EQ(EffectCopies(), 1);
    EXPECT_EQ(Sounds(), 1u);
    for (const engine::GameObject* object : engine::SceneRegistry::GetActiveScene().GetRootGameObjects())
        if (object != effect && object->name() == "Attack VFX") {
            // Half a unit below the ball's centre at (1, 2): y = 2 - 0.5 = 1.5.
            EXPECT_EQ(object->transform()->position(), engine::Vector3(1, 1.5f, 0));
            // The template is inactive, so the copy has to be switched on separately.
            EXPECT_TRUE(object->activeSelf());
            EXPECT_NE(object->GetComponent<engine::DestroyAfter>(), nullptr) << "the copy removes itself";
        }

    // Off the enemy for a step, then a new landing: a new attack.
    World().Del<Game::BottomBounceCollision>(player);
    // This step lets the system see the player without a contact, which ends the attack; the
    // counts of 2 below depend on it.
    RunFixedOnce();
    World().Replace<Game::BottomBounceCollision>(player, Game::BottomBounceCollision{enemy});
    RunFixedOnce();
    EXPECT_EQ(EffectCopies(), 2);
    EXPECT_EQ(Sounds(), 2u);
}

// Each of the three entities lacks one thing: the tag, the Health or being alive. The last one
// shows that a contact may still name an entity that has been deleted.
TEST_F(JumpAttack, NoAttackWhileRisingOrOnWhatIsNotAnAliveTaggedHitPointHolder) {
    const ecs::Entity untagged = World().NewEntity();
    World().Replace<Game::Health>(untagged, {});
    const ecs::Entity noHealth = World().NewEntity();
    World().Replace<Game::TagRef>(noHealth, enemyTag);
    const ecs::Entity dead = World().NewEntity();
    World().Replace<Game::TagRef>(dead, enemyTag);
    World().Replace<Game::Health>(dead, {});
    World().DelEntity(dead);
    for (ecs::Entity other : {untagged, noHealth, dead}) {
        World().Replace<Game::BottomBounceCollision>(player, Game::BottomBounceCollision{other});
        RunFixedOnce();
        EXPECT_FALSE(World().Has<Game::DamageEvent>(other));
    }
    World().Replace<Game::BottomBounceCollision>(player, Game::BottomBounceCollision{enemy});
    // Contact and target are right now, so only the speed of 1.5 refuses the attack. A refused
    // step does not count as the start of one: the next step, at 1.0 with the same contact, still
    // brings its effect.
    World().Replace<Game::Rigidbody2DPrevVelocity>(player, Game::Rigidbody2DPrevVelocity{{0, 1.5f}});
    RunFixedOnce();
    EXPECT_FALSE(World().Has<Game::DamageEvent>(enemy)) << "rising faster than 1 unit/s";
    World().Replace<Game::Rigidbody2DPrevVelocity>(player, Game::Rigidbody2DPrevVelocity{{0, 1.0f}});
    RunFixedOnce();
    EXPECT_TRUE(World().Has<Game::DamageEvent>(enemy)) << "rising at exactly 1 unit/s still lands";
    EXPECT_EQ(EffectCopies(), 1);
}

} // namespace
