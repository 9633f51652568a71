#pragma once

#include <unordered_set>

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Player.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Services/Gravity/IGravityService.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Keeps the player's character upright against gravity, its feet one radius below the ball's
// centre in world y, and facing the way the player steers or is pushed.
class PlayerGraphicRotationSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_gravityService);
        injector.Slot(_inputService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Player, SkeletonAnimationRef, CircleCollider2DRef, FacingDirection>> _filter;
    IGravityService* _gravityService = nullptr;
    IInputService* _inputService = nullptr;
    // Entities already reported for a skeleton that is not a child of the body.
    std::unordered_set<ecs::Entity> _reported;
};

} // namespace Game
