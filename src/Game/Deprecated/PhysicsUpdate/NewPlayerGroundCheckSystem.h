#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/NewPlayer.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Components/CircleCollider2DRef.h"

namespace Game {

// Finds the ground below along gravity and the friction of its surface.
class NewPlayerGroundCheckSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<NewPlayer, Rigidbody2DRef, CircleCollider2DRef>> _filter;
};

} // namespace Game
