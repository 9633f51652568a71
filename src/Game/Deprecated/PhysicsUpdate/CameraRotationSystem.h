#pragma once

#include "Ecs/Filter.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Engine/Math/Vector2.h"
#include "Game/Components/ProCamera2DRef.h"
#include "Game/Components/RotateTo.h"

namespace Game {

// Turns the camera with gravity: a change of the gravity direction starts a half-second turn to
// the angle that puts gravity at the screen's bottom. A change during a turn is taken up after it.
class CameraRotationSystem final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
    }
    void Init() override;
    void Run() override;

    // Degrees in (0, 360] from (0, -1) to the direction, positive towards +x.
    static float TargetAngle(engine::Vector2 gravityDirection);

private:
    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<ProCamera2DRef>, ecs::Exc<RotateTo>> _filter;
    engine::Vector2 _lastGravityValue;
};

} // namespace Game
