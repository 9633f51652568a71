#pragma once

#include "Arvix/ECS/TransformRef.h"
#include "Arvix/Scenes/IArScenesService.h"
#include "Arvix/UI/IArUIService.h"
#include "Ecs/Filter.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Components/BossMovement.h"
#include "Game/Components/Player.h"
#include "Game/Components/Rigidbody2DRef.h"
#include "Game/Points/PointRef.h"

namespace Game {

// The boss chases the player forward along its path, faster the farther behind it is; it is
// placed behind the player on its first step and stands still once the player has finished.
class BossMovementSystem final : public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_players);
        injector.Slot(_uiService);
        injector.Slot(_scenesService);
    }
    void Run() override;

    static void Move(BossMovement& movement, const PointRef& path, engine::Rigidbody2D& body,
                     const engine::Transform& player);
    static void UpdateDirection(BossMovement& movement, const PointRef& path, engine::Rigidbody2D& body);

private:
    bool Paused() const;

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<BossMovement, PointRef, Rigidbody2DRef>> _filter;
    ecs::Filter<ecs::Inc<Player, Arvix::ECS::TransformRef>> _players;
    Arvix::UI::IArUIService* _uiService = nullptr;
    Arvix::Scenes::IArScenesService* _scenesService = nullptr;
};

} // namespace Game
