#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/FadeTo.h"
#include "Game/Components/SpriteRendererRef.h"

namespace Game {

// Plays FadeTo on a sprite's alpha each frame, on scaled time; nothing is written during the delay.
class FadeToSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Run() override;

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<FadeTo, SpriteRendererRef>> _filter;
};

} // namespace Game
