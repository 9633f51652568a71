#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/CircleCollider2DRef.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/NewPlayer.h"
#include "Game/Components/SkeletonAnimationRef.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Faces the character the way the stick points and stands the body against gravity.
class NewPlayerRotationSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_inputService);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<NewPlayer, SkeletonAnimationRef, CircleCollider2DRef, FacingDirection>> _filter;
    IInputService* _inputService = nullptr;
};

} // namespace Game
