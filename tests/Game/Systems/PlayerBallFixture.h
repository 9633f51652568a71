#pragma once

#include <functional>

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Authoring/CircleCollider2DRefAuthoring.h"
#include "Game/Authoring/PlayerAuthoring.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "SystemFixture.h"

namespace system_test {

// Puts a component on an entity, the way another system would have written it this step.
using Tagger = std::function<void(ecs::World&, ecs::Entity)>;

template <class T>
Tagger Tag(T value = {}) {
    return [value](ecs::World& world, ecs::Entity entity) { world.Replace<T>(entity, value); };
}

// A converted player ball: Player, Rigidbody2DRef (with its defaults), CircleCollider2DRef and
// TransformRef, as the player prefab gives them.
class PlayerBallTest : public SystemTest {
protected:
    ecs::Entity PlayerBall(engine::Vector2 position = {0, 0}, float radius = 0.5f,
                           engine::EventReference jumpSound = {}) {
        engine::GameObject* object = Ball(position, radius, "Player");
        auto* body = object->GetComponent<engine::Rigidbody2D>();
        object->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(body);
        object->AddComponent<Game::CircleCollider2DRefAuthoring>()->Set(
            object->GetComponent<engine::CircleCollider2D>());
        object->AddComponent<Game::PlayerAuthoring>()->Set(jumpSound);
        return Convert(object);
    }
    engine::Rigidbody2D& Body(ecs::Entity entity) { return *World().Get<Game::Rigidbody2DRef>(entity)->Rigidbody2D; }
};

} // namespace system_test
