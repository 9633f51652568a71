#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Conveyor.h"
#include "Game/Points/PointRef.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Takes over the bodies staying in a conveyor's trigger (conveyor mode) and hands them back with
// a push cooldown in the conveyor's last direction when they leave it.
class DetectConveyorSystem final : public ecs::IRunSystem, public ecs::IInitSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Init() override;
    void Run() override;

private:
    void TakeOver(ecs::Entity conveyorEntity, const Conveyor& conveyor, const PointRef& path);
    void Release(ecs::Entity conveyorEntity, const Conveyor& conveyor);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Conveyor, PointRef>> _filter;
    IInputService* _inputService = nullptr;
};

} // namespace Game
