/*
 * Checks that the system stores each body's velocity at the end of a fixed step, and zero for a
 * static one. Two balls are converted to entities, given velocities and run through one fixed
 * step, after which the stored components are read.
 */
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Components/Rigidbody2DPrevVelocity.h"
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"
#include "SystemFixture.h"

namespace {

using system_test::SystemTest;

class BodyBookkeeping : public SystemTest {};

TEST_F(BodyBookkeeping, PreviousVelocityIsTheVelocityAtTheEndOfTheListAndZeroForStaticBodies) {
    AddFixed<Game::Rigidbody2DPrevVelocitySystem>();
    engine::GameObject* moving = Ball({0, 0});
    engine::GameObject* fixedBall = Ball({3, 0});
    // The authoring component needs its body set before Convert, which yields the entities read
    // below.
    for (engine::GameObject* object : {moving, fixedBall})
        object->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(object->GetComponent<engine::Rigidbody2D>());
    const ecs::Entity movingEntity = Convert(moving);
    const ecs::Entity fixedEntity = Convert(fixedBall);
    Start();

    EXPECT_EQ(World().Get<Game::Rigidbody2DPrevVelocity>(movingEntity)->PrevVelocity, engine::Vector2(0, 0))
        << "(0, 0) before the first step";
    moving->GetComponent<engine::Rigidbody2D>()->SetVelocity({2, 1});
    // The velocity is given while the body is kinematic and the body turns static last; the stored
    // value must still be (0, 0), not (1, 1).
    fixedBall->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    fixedBall->GetComponent<engine::Rigidbody2D>()->SetVelocity({1, 1});
    fixedBall->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    RunFixedOnce();
    EXPECT_EQ(World().Get<Game::Rigidbody2DPrevVelocity>(movingEntity)->PrevVelocity, engine::Vector2(2, 1));
    EXPECT_EQ(World().Get<Game::Rigidbody2DPrevVelocity>(fixedEntity)->PrevVelocity, engine::Vector2(0, 0));
}

} // namespace
