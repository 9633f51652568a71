/*
 * Runs the explosion system one fixed step at a time and checks what a blast leaves on the
 * entities around it. A Contact sets an explosive off at once, or lights its fuse if it has an
 * ExplosionTimer. The blast then writes damage requests, cooldowns, effects, removals, sounds and
 * further Contacts as components, which the tests read back after the step. No other system is
 * added, so the tests themselves put in and take out Contact, Liquid and DamageEvent between
 * steps.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/CanMakeDamage.h"
#include "Game/Components/Contact.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/Destroy.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/ExplosionCooldown.h"
#include "Game/Components/ExplosionEffect.h"
#include "Game/Components/ExplosionReactivateCooldown.h"
#include "Game/Components/ExplosionTimer.h"
#include "Game/Components/Health.h"
#include "Game/Components/Liquid.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/SlowMotion.h"
#include "Game/Components/SlowMotionCooldown.h"
#include "Game/Components/SoundEventContainer.h"
#include "Game/Components/SpriteRendererRef.h"
#include "Game/Components/TagRef.h"
#include "Game/Components/Vase.h"
#include "Game/Systems/FixedUpdate/ExplosionSystem.h"
#include "SystemFixture.h"

namespace {

using system_test::SystemTest;

class Explosions : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        AddFixed<Game::ExplosionSystem>();
        Start();
        barrelTag.Tag = Arvix::Tags::ArTag("0b6f3a1e-5c2d-4e7f-8a9b-1c2d3e4f5a6b", "Objects/Barrel");
    }
    // A converted ball whose entity knows its body.
    ecs::Entity Body(engine::Vector2 position, const std::string& name = "Ball") {
        engine::GameObject* object = Ball(position, 0.5f, name);
        const ecs::Entity entity = Convert(object);
        World().Replace<Game::Rigidbody2DRef>(entity, Game::Rigidbody2DRef{
                                                          engine::Ref(object->GetComponent<engine::Rigidbody2D>())});
        return entity;
    }
    // Two radii matter to the tests: bodies within 4 are thrown, those within 2 are also damaged
    // or killed. With the default fuse of 0 no timer is attached and a Contact explodes the barrel
    // in the same step. With a fuse the timer starts unlit and reacts to water.
    ecs::Entity Explosive(engine::Vector2 position, float fuse = 0.0f) {
        const ecs::Entity entity = Body(position, "Barrel");
        Game::CanExplosion explosion;
        explosion.ExplosionRadius = 4.0f;
        explosion.ExplosionCooldown = 0.2f;
        explosion.DeathRadius = 2.0f;
        explosion.Force = 10.0f;
        explosion.ReactivateCooldown = 1.0f;
        explosion.MinVelocityForSlowMotion = 5.0f;
        explosion.SlowMotionRadius = 3.0f;
        World().Replace<Game::CanExplosion>(entity, explosion);
        World().Replace<Game::CanMakeDamage>(entity, Game::CanMakeDamage{1, true, true, false});
        World().Replace<Game::TagRef>(entity, barrelTag);
        if (fuse > 0.0f)
            World().Replace<Game::ExplosionTimer>(entity, Game::ExplosionTimer{false, true, fuse, fuse, fuseSound});
        return entity;
    }
    // The blast shows as a Destroy with no delay. Having a Destroy is not enough: a barrel may
    // already carry a delayed removal, such as the 3 s one in the spent-explosive test.
    bool Exploded(ecs::Entity entity) {
        const auto* destroy = World().Get<Game::Destroy>(entity);
        return destroy && destroy->Delay == 0.0f;
    }
    // An entity without a sound container counts as 0. Each comparison adds 1 for a match and 0
    // otherwise.
    int Count(ecs::Entity entity, Game::SoundType type) {
        const auto* sounds = World().Get<Game::SoundEventContainer>(entity);
        int n = 0;
        if (sounds)
            for (const auto& entry : sounds->SoundEvents) n += entry.SoundType == type;
        return n;
    }

    Game::TagRef barrelTag;
    engine::EventReference fuseSound{engine::EventReference::Parse("aaaaaaaa-2222-3333-4444-555555555555").value()};
};

// Explosives are handled in turn within one run. A blast hands its neighbour a Contact, which
// still acts in this run if the neighbour's turn is yet to come, and otherwise waits for the next
// step.
TEST_F(Explosions, AnEarlierExplosiveSetsOffALaterOneInTheSameRunButNotTheReverse) {
    const ecs::Entity first = Explosive({0, 0});
    const ecs::Entity second = Explosive({2, 0});
    World().Replace<Game::Contact>(first, {});
    RunFixedOnce();
    EXPECT_TRUE(Exploded(first));
    EXPECT_TRUE(Exploded(second)) << "its Contact is seen later in the same run";
    EXPECT_EQ(Count(second, Game::SoundType::OneShot), 1);

    // The new pair is 18 away from the spent one, well outside the blast radius of 4, so the two
    // halves of the test cannot affect each other.
    const ecs::Entity early = Explosive({20, 0});
    const ecs::Entity late = Explosive({22, 0});
    World().Replace<Game::Contact>(late, {});
    RunFixedOnce();
    EXPECT_TRUE(Exploded(late));
    EXPECT_FALSE(Exploded(early));
    EXPECT_TRUE(World().Has<Game::Contact>(early)) << "the blow was passed on, to act next step";
}

// Requests to one entity within a physics step do not add up, blasts included: of two blasts in
// one step the later one's request is the one applied, and each blast asks only once.
TEST_F(Explosions, TwoBlastsInOneStepLeaveTheLaterOnesDamageRequest) {
    const ecs::Entity first = Explosive({0, 0});
    const ecs::Entity second = Explosive({1.5f, 0});
    // Different amounts show which request survived: 1 would be the first blast's, 3 would be the
    // sum, 2 is the later one's. The victim is 1.25 from both barrels, inside both death radii.
    World().Get<Game::CanMakeDamage>(second)->Amount = 2;
    const ecs::Entity victim = Body({0.75f, 1.0f}, "Victim");
    World().Replace<Game::Health>(victim, Game::Health{5, {}, {}, {}});
    World().Replace<Game::Contact>(first, {});
    RunFixedOnce();
    ASSERT_TRUE(Exploded(second)) << "the chain blew both up in the one step";
    const auto* damage = World().Get<Game::DamageEvent>(victim);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->Amount, 2);
}

// An explosive blows up once, whatever reaches it afterwards, even when nothing removes it.
TEST_F(Explosions, ASpentExplosiveNeverBlowsUpAgain) {
    const ecs::Entity barrel = Explosive({0, 0});
    const ecs::Entity victim = Body({1, 0});
    World().Replace<Game::Health>(victim, Game::Health{5, {}, {}, {}});
    World().Replace<Game::Destroy>(barrel, Game::Destroy{3.0f, {}});
    World().Replace<Game::Contact>(barrel, {});
    RunFixedOnce();
    EXPECT_TRUE(Exploded(barrel)) << "an earlier delayed removal is brought forward";
    // The first blast's request is cleared, so a DamageEvent found after the loop could come only
    // from a second blast.
    World().Del<Game::DamageEvent>(victim);
    for (int step = 0; step < 3; ++step) {
        World().Replace<Game::Contact>(barrel, {});
        RunFixedOnce();
    }
    EXPECT_EQ(Count(barrel, Game::SoundType::OneShot), 1);
    EXPECT_FALSE(World().Has<Game::DamageEvent>(victim));
}

// The bodies sit at distances that separate the rules. Vase, crate and enemy are within the death
// radius of 2, while the one at 3.5 is beyond it but within the blast radius of 4. That one must
// be thrown without being damaged.
TEST_F(Explosions, WhatTheBlastDoesToEachKindInReach) {
    const ecs::Entity barrel = Explosive({0, 0});
    const ecs::Entity vase = Body({1, 0}, "Vase");
    World().Replace<Game::Health>(vase, Game::Health{4, {}, {}, {}});
    World().Replace<Game::Vase>(vase, {});
    const ecs::Entity crate = Body({-1.5f, 0}, "Crate");
    World().Replace<Game::Health>(crate, Game::Health{4, {}, {}, {}});
    const ecs::Entity enemy = Body({0, 1.5f}, "Enemy");
    World().Replace<Game::Health>(enemy, Game::Health{4, {}, {}, {}});
    World().Replace<Game::Enemy>(enemy, {});
    // Frozen here so that the later check can show the blast releasing the rotation of a killed
    // enemy.
    World().Get<Game::Rigidbody2DRef>(enemy)->Rigidbody2D->SetFreezeRotation(true);
    const ecs::Entity far = Body({3.5f, 0}, "Far");
    World().Replace<Game::Health>(far, Game::Health{4, {}, {}, {}});
    const ecs::Entity wall = Body({0, -2.5f}, "Static");
    auto* wallBody = World().Get<Game::Rigidbody2DRef>(wall)->Rigidbody2D.get();
    wallBody->SetBodyType(engine::RigidbodyType2D::Static);
    // About 1.4 from the barrel, so it would be hit if it were solid; being a trigger is the one
    // reason to leave it out. It is built by hand because the flag is set before conversion.
    engine::GameObject* zone = Ball({1, 1}, 0.5f, "Trigger");
    zone->GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    const ecs::Entity trigger = Convert(zone);
    World().Replace<Game::Rigidbody2DRef>(trigger,
                                          Game::Rigidbody2DRef{engine::Ref(zone->GetComponent<engine::Rigidbody2D>())});

    World().Replace<Game::Contact>(barrel, {});
    RunFixedOnce();
    const auto* vaseDamage = World().Get<Game::DamageEvent>(vase);
    ASSERT_NE(vaseDamage, nullptr);
    EXPECT_EQ(vaseDamage->Amount, 4) << "a vase takes all its hit points";
    EXPECT_TRUE(vaseDamage->DamageTag == barrelTag.Tag);
    ASSERT_NE(World().Get<Game::DamageEvent>(crate), nullptr);
    EXPECT_EQ(World().Get<Game::DamageEvent>(crate)->Amount, 1);
    EXPECT_FALSE(World().Has<Game::DamageEvent>(enemy)) << "an enemy is killed, not damaged";
    EXPECT_TRUE(World().Has<Game::ExplosionEffect>(enemy));
    ASSERT_NE(World().Get<Game::Destroy>(enemy), nullptr);
    EXPECT_EQ(World().Get<Game::Destroy>(enemy)->Delay, 5.0f);
    EXPECT_FALSE(World().Get<Game::Rigidbody2DRef>(enemy)->Rigidbody2D->freezeRotation());
    EXPECT_FALSE(World().Has<Game::DamageEvent>(far)) << "outside the death radius";
    EXPECT_TRUE(World().Has<Game::ExplosionCooldown>(far));
    EXPECT_GT(World().Get<Game::Rigidbody2DRef>(far)->Rigidbody2D->velocity().x, 0.0f) << "thrown away";
    EXPECT_TRUE(World().Has<Game::ExplosionCooldown>(wall)) << "a static body is reached";
    EXPECT_EQ(wallBody->velocity(), engine::Vector2(0, 0));
    EXPECT_FALSE(World().Has<Game::ExplosionCooldown>(trigger)) << "triggers are ignored";
    EXPECT_FALSE(World().Has<Game::ExplosionCooldown>(barrel));
}

TEST_F(Explosions, AFuseBurnsSwapsSpritesHissesOnceAndWaterPutsItOut) {
    const ecs::Entity barrel = Explosive({0, 0}, 0.1f);
    auto& explosion = *World().Get<Game::CanExplosion>(barrel);
    explosion.ExplosionSprites.resize(3);
    // The widths 10, 20 and 30 serve as labels for the three sprites. The two shares below are the
    // switching points: above 0.7 of the fuse the first sprite shows, between 0.7 and 0.3 the
    // second, and after that the last. So 0.08 of 0.1 s gives 10, and 0.04 gives 20.
    for (int i = 0; i < 3; ++i) explosion.ExplosionSprites[i].rect.width = 10.0f * (i + 1);
    explosion.ExplosionSpritesTimePercent = {0.7f, 0.3f};
    auto* renderer = engine::GameObject::Create("Look")->AddComponent<engine::SpriteRenderer>();
    World().Replace<Game::SpriteRendererRef>(barrel, Game::SpriteRendererRef{engine::Ref(renderer)});

    RunFixedOnce();
    EXPECT_FLOAT_EQ(World().Get<Game::ExplosionTimer>(barrel)->Timer, 0.1f) << "not lit without a contact";
    World().Replace<Game::Contact>(barrel, {});
    RunFixedOnce();
    // With the Contact gone, the next two steps show that a lit fuse burns on by itself, from 0.08
    // to 0.04.
    World().Del<Game::Contact>(barrel);
    const auto* timer = World().Get<Game::ExplosionTimer>(barrel);
    EXPECT_TRUE(timer->CanExplosionCount);
    EXPECT_NEAR(timer->Timer, 0.08f, 1e-6f);
    EXPECT_EQ(renderer->sprite.rect.width, 10.0f) << "0.8 of the fuse left";
    EXPECT_TRUE(World().Get<Game::CanExplosion>(barrel)->ExplosionTweener.IsAlive()) << "shaking";
    RunFixedOnce();
    RunFixedOnce();
    EXPECT_EQ(renderer->sprite.rect.width, 20.0f) << "0.4 left";
    EXPECT_EQ(Count(barrel, Game::SoundType::Loop), 1) << "the fuse loop is queued once";

    // Water must undo all that lighting did: the count stops, the timer goes back to the full 0.1,
    // the shaking ends and the loop sound leaves the queue. It also starts the 1 s cooldown taken
    // from CanExplosion.
    World().Replace<Game::Liquid>(barrel, {});
    RunFixedOnce();
    EXPECT_FALSE(timer->CanExplosionCount);
    EXPECT_FLOAT_EQ(timer->Timer, 0.1f);
    EXPECT_FALSE(World().Get<Game::CanExplosion>(barrel)->ExplosionTweener.IsAlive());
    EXPECT_EQ(Count(barrel, Game::SoundType::Loop), 0) << "a dead fuse stops hissing";
    ASSERT_NE(World().Get<Game::ExplosionReactivateCooldown>(barrel), nullptr);
    EXPECT_FLOAT_EQ(World().Get<Game::ExplosionReactivateCooldown>(barrel)->Cooldown, 1.0f);
    // The water is taken away and a Contact added, which leaves the cooldown as the one thing that
    // keeps the fuse unlit.
    World().Del<Game::Liquid>(barrel);
    World().Replace<Game::Contact>(barrel, {});
    RunFixedOnce();
    EXPECT_FALSE(timer->CanExplosionCount) << "cannot be lit while the cooldown runs";

    // Without water impact the fuse burns on in water, down to the blast.
    World().Del<Game::ExplosionReactivateCooldown>(barrel);
    World().Get<Game::ExplosionTimer>(barrel)->WaterImpact = false;
    World().Replace<Game::Liquid>(barrel, {});
    // No new Contact is needed, as the one from the refused attempt now lights the fuse. Steps
    // last 0.02 s, so five of them use up the full 0.1 s although the barrel is in water.
    for (int step = 0; step < 5; ++step) RunFixedOnce();
    EXPECT_TRUE(Exploded(barrel));
    EXPECT_EQ(renderer->sprite.rect.width, 30.0f) << "the last look once the fuse is out";
    EXPECT_FALSE(World().Get<Game::CanExplosion>(barrel)->ExplosionTweener.IsAlive());
}

// The slow motion's entity holds only its timer, so it is gone once the timer is removed.
TEST_F(Explosions, ASlowMotionStartsOnlyWithThePlayerCloseAndTheSceneFast) {
    struct Case {
        bool player;
        float force;
        bool slow;
    };
    float x = 0.0f;
    for (const Case c : {Case{true, 10.0f, true}, Case{false, 10.0f, false}, Case{true, 0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.force);
        const ecs::Entity barrel = Explosive({x, 0});
        World().Get<Game::CanExplosion>(barrel)->Force = c.force;
        World().Replace<Game::SlowMotion>(barrel, Game::SlowMotion{0.2f, 0.1f, 0.5f, 0.3f, {}, {}, 0.2f});
        const ecs::Entity near = Body({x + 1.0f, 0});
        if (c.player) World().Replace<Game::Player>(near, {});
        World().Replace<Game::Contact>(barrel, {});
        RunFixedOnce();
        auto slowMotions = World().Filter<ecs::Inc<Game::SlowMotionCooldown>>();
        ASSERT_EQ(slowMotions.Count(), c.slow ? 1 : 0);
        if (c.slow) {
            const ecs::Entity slow = *slowMotions.First();
            EXPECT_FLOAT_EQ(World().Get<Game::SlowMotionCooldown>(slow)->TargetTimeScale, 0.2f);
            EXPECT_EQ(World().Get<Game::SlowMotionCooldown>(slow)->ElapsedTime, 0.0f);
            World().Del<Game::SlowMotionCooldown>(slow);
            EXPECT_FALSE(World().IsAlive(slow));
        }
        // Moves the next row out of reach of this one's bodies, since the blast radius is 4.
        x += 40.0f;
    }
}

} // namespace
