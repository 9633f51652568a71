#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Game/Components/FollowPlayer.h"
#include "Game/Components/Player.h"

namespace Game {

// Objects that copy the first player's x and/or y each physics step.
class FollowPlayerSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_filter);
        injector.Slot(_players);
    }
    void Run() override;

private:
    ecs::Filter<ecs::Inc<FollowPlayer, Arvix::ECS::TransformRef>> _filter;
    ecs::Filter<ecs::Inc<Player, Arvix::ECS::TransformRef>> _players;
};

} // namespace Game
