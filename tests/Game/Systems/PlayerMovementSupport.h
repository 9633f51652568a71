#pragma once

// A player body for the movement systems' tests: a real ball converted into an entity with
// Player and Rigidbody2DRef, and a step that runs the physics-step list once and then simulates
// once, so that a force added by a system shows as the change of velocity F / m * dt.

#include "Engine/Loop/Time.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Components/Player.h"
#include "Game/Components/PlayerMoveInputStart.h"
#include "Game/Components/PlayerMoveInputSwitch.h"
#include "SystemFixture.h"

namespace system_test {

class PlayerMovementTest : public SystemTest {
protected:
    // Mass 2 so that a missing mass factor shows; no gravity, so only the systems' forces act.
    ecs::Entity MakePlayer(float mass = 2.0f) {
        engine::GameObject* object = Ball({0, 5}, 0.5f, "Player");
        body = object->GetComponent<engine::Rigidbody2D>();
        body->SetMass(mass);
        body->SetGravityScale(0.0f);
        object->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(body);
        player = Convert(object);
        World().Replace<Game::Player>(player, {});
        return player;
    }

    // The physics-step list once, then one simulation step without the main loop (whose input
    // update would overwrite what a test set on the input service).
    void StepOnce() {
        RunFixedOnce();
        engine::PhysicsWorld::Get().Step();
    }
    // The force that the list added in StepOnce, from the velocity before and after it.
    engine::Vector2 ForceOfOneStep(engine::Vector2 velocityBefore) {
        body->SetVelocity(velocityBefore);
        StepOnce();
        return (body->velocity() - velocityBefore) * (body->mass() / engine::Time::StepDuration());
    }

    // The move-input phases as the phase systems would have left them.
    void Phases(bool switched, float timer) {
        World().Replace<Game::PlayerMoveInputSwitch>(player, {switched});
        World().Replace<Game::PlayerMoveInputStart>(player, {timer});
    }

    template <class T>
    void SetTag(bool present) {
        if (present) World().Replace<T>(player, T{});
        else World().Del<T>(player);
    }

    static void FlipGravity(bool up) { engine::Physics2D::SetGravity({0.0f, up ? 9.81f : -9.81f}); }

    engine::Rigidbody2D* body = nullptr;
    ecs::Entity player;
};

} // namespace system_test
