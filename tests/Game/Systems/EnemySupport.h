#pragma once

// Enemies and players made in code for the enemy systems' tests: bodies that stay where they are
// put (no gravity) unless a test says otherwise, with the references the systems read.

#include <memory>

#include "Engine/Physics/Physics2D.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/Collider2DRef.h"
#include "Game/Components/Enemy.h"
#include "Game/Components/EnemyVisionArea.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "SystemFixture.h"

namespace enemy_test {

struct Made {
    engine::GameObject* object = nullptr;
    ecs::Entity entity;
    engine::Rigidbody2D* body() const { return object->GetComponent<engine::Rigidbody2D>(); }
    engine::CircleCollider2D* circle() const { return object->GetComponent<engine::CircleCollider2D>(); }
};

// Over the plain systems fixture, or over another fixture built on it (the level-play one, which
// also reads the content's prefabs).
template <class Base = system_test::SystemTest>
class EnemyTestOf : public Base {
protected:
    // A ball with its body and collider references; floats in place.
    Made Body(engine::Vector2 position, float radius, const std::string& name, bool gravity = false) {
        ecs::World& world = this->World();
        Made made;
        made.object = this->Ball(position, radius, name);
        if (!gravity) made.body()->SetGravityScale(0.0f);
        made.entity = this->Convert(made.object);
        world.Replace<Game::Rigidbody2DRef>(made.entity, Game::Rigidbody2DRef{made.body()});
        world.Replace<Game::CircleCollider2DRef>(made.entity, Game::CircleCollider2DRef{made.circle()});
        world.Replace<Game::Collider2DRef>(made.entity, Game::Collider2DRef{made.circle()});
        return made;
    }
    Made Player(engine::Vector2 position, float radius = 0.5f) {
        Made made = Body(position, radius, "Player");
        ecs::World& world = this->World();
        world.Replace<Game::Player>(made.entity, Game::Player{});
        return made;
    }
    // An enemy facing `facing` that sees 5 units ahead (towards -x when facing left) in a band
    // 2 units high; nothing behind.
    Made Enemy(engine::Vector2 position, Game::Direction facing = Game::Direction::Left, float radius = 0.5f) {
        Made made = Body(position, radius, "Enemy");
        ecs::World& world = this->World();
        world.Replace<Game::Enemy>(made.entity, Game::Enemy{});
        world.Replace<Game::FacingDirection>(made.entity, Game::FacingDirection{facing});
        Game::EnemyVisionArea area;
        area.FarVisionAreaDistance = 5.0f;
        area.TimeToActivateVision = 0.1f;
        area.TimeToLostVision = 0.1f;
        area.LostPlayerCooldown = 0.2f;
        area.VictimLayerMask.value = engine::Physics2D::AllLayers;
        area.ObstacleLayerMask.value = engine::Physics2D::AllLayers;
        area.FarVisionArea = std::make_shared<Game::VisionQuad>(
            Game::VisionQuad{{{0.0f, -1.0f}, {-6.0f, -1.0f}, {-6.0f, 1.0f}, {0.0f, 1.0f}}});
        area.NearVisionArea = std::make_shared<Game::VisionQuad>();
        area.BehindVisionArea = std::make_shared<Game::VisionQuad>();
        world.Replace<Game::EnemyVisionArea>(made.entity, area);
        return made;
    }
    Game::EnemyState State(const Made& enemy) {
        ecs::World& world = this->World();
        return world.Get<Game::Enemy>(enemy.entity)->State;
    }
};

using EnemyTest = EnemyTestOf<>;

} // namespace enemy_test
