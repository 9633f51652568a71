#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/Eyes.h"
#include "Game/Components/Player.h"

namespace Game {

// Turns every pupil towards the first player, no further than its eye allows.
class EyesSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_playerFilter);
        injector.Slot(_eyesFilter);
    }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<Player, Arvix::ECS::TransformRef>> _playerFilter;
    ecs::Filter<ecs::Inc<Eyes, Arvix::ECS::TransformRef>> _eyesFilter;
};

} // namespace Game
