/*
 * Fires the coins of each generator that has been switched on, then marks it as used and takes its
 * CanActivate away. Fire works out the fan from the gravity direction and gives each coin its
 * launch velocity.
 */
#include "Game/Systems/FixedUpdate/DynamicCoinGeneratorSystem.h"

#include <cmath>

#include "Arvix/Core/ArExtensions.h"
#include "Arvix/ECS/ArEntity.h"
#include "Arvix/ECS/ArEntityMappingService.h"
#include "Arvix/ECS/TransformRef.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/Rigidbody2DRef.h"

namespace Game {

void DynamicCoinGeneratorSystem::Run() {
    for (ecs::Entity entity : _filter) {
        DynamicCoinGenerator& generator = _filter.Get<DynamicCoinGenerator>(entity);
        if (generator.Activate) continue;
        Fire(entity, generator);
        // Fire may create entities; the generator's own record stays where it is.
        generator.Activate = true;
        _world->Del<CanActivate>(entity);
    }
}

void DynamicCoinGeneratorSystem::Fire(ecs::Entity entity, DynamicCoinGenerator& generator) {
    const auto* transformRef = _world->Get<Arvix::ECS::TransformRef>(entity);
    engine::Transform* transform = transformRef ? transformRef->Transform.get() : nullptr;
    if (!transform) return;
    // The generator leaves its parent before the coins are made, even when there are none.
    transform->SetParent(nullptr, true);
    if (generator.CoinCount <= 0) return;
    // For 60 degrees and 4 coins the step is 20 and the angles are 60, 80, 100 and 120. A single
    // coin is handled apart to avoid a division by zero.
    const float step = generator.CoinCount == 1 ? 0.0f : generator.HorizontalAngle / (generator.CoinCount - 1);
    float angle = 90.0f - generator.HorizontalAngle / 2.0f;
    const engine::Vector2 g = _gravityService ? _gravityService->Direction() : engine::Vector2(0.0f, -1.0f);
    // With gravity (0, -1) this is (-1, 0) and up is (0, 1), so 60 degrees leans left, 90 goes
    // straight up and 120 leans right.
    const engine::Vector2 across(g.y, -g.x);
    const engine::Vector2 up(-g.x, -g.y);
    for (int i = 0; i < generator.CoinCount; ++i) {
        Arvix::ECS::ArEntity* coin =
            Arvix::Core::ArExtensions::ArInstantiate(generator.CoinPrefab.get(), transform->position(),
                                                     engine::Quaternion::identity, transform);
        ecs::Entity coinEntity;
        if (!coin || !Arvix::ECS::ArEntityMappingService::GetEntity(coin, coinEntity)) continue;
        if (const auto* bodyRef = _world->Get<Rigidbody2DRef>(coinEntity)) {
            if (engine::Rigidbody2D* body = bodyRef->Rigidbody2D.get()) {
                const engine::Rigidbody2D* parent = generator.ParentObject.get();
                const float radians = angle * engine::Mathf::Deg2Rad;
                // The parent's velocity is added to that of each coin, so the fan keeps its shape
                // as seen from a moving parent.
                body->SetVelocity((parent ? parent->velocity() : engine::Vector2()) +
                                  (across * std::cos(radians) + up * std::sin(radians)) * generator.StartVelocity);
            }
        }
        angle += step;
    }
}

} // namespace Game
