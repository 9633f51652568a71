#pragma once

#include "Arvix/UI/IArUIService.h"
#include "Ecs/Filter.h"
#include "Ecs/IDestroySystem.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Ecs/World.h"
#include "Game/Components/Finish.h"
#include "Game/Components/TutorialFinish.h"
#include "Game/Services/Input/IInputService.h"
#include "Game/Services/Levels/ILevelsService.h"
#include "Game/Systems/LoadingCurtain.h"

namespace Game {

// The tutorial's finish: closed until the tutorial's apple (first sub-level of the first level)
// has been collected; then the player's entry takes the control, sends the body up and right at
// (1, 1), marks it with FinishEvent, queues the sound and at once shows the loading pop-up, whose
// appearance calls Finish once. Without the interface the tutorial sub-level starts again.
class TutorialFinishPhysicsSystem final : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filter);
        injector.Slot(_uiService);
        injector.Slot(_inputService);
        injector.Slot(_levelsService);
    }
    void Init() override;
    void Run() override;
    void Destroy() override;

    // The reaction to the pop-up this system showed.
    void OnScreenShown(const Arvix::Types::ArScreen& screen) { _curtain.OnScreenShown(screen); }

private:
    void Arrive(ecs::Entity finish, ecs::Entity player);

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Finish, TutorialFinish>> _filter;
    Arvix::UI::IArUIService* _uiService = nullptr;
    IInputService* _inputService = nullptr;
    ILevelsService* _levelsService = nullptr;
    LoadingCurtain _curtain;
};

} // namespace Game
