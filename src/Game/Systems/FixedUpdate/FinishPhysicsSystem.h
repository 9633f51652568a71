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

// The player entering a finish loses control, is sent up and right at (1, 1), is marked with
// FinishEvent, gets the finish sound queued and starts the finish's cut-scene tree (each entry
// while the tree runs starts it again). In the first step after the tree has ended the level is
// finished: through the loading pop-up with the interface, whose appearance calls Finish once;
// directly without it. A finish without a tree counts as one whose tree has ended (logged once).
// The services are resolved from the context's container when the list initialises.
class FinishPhysicsSystem final : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    void Inject(ecs::Injector& injector) override {
        injector.Slot(_world);
        injector.Slot(_filterEnter);
        injector.Slot(_uiService);
    }
    void Init() override;
    void Run() override;
    void Destroy() override;

    // The reaction to the pop-up this system showed.
    void OnScreenShown(const Arvix::Types::ArScreen& screen) { _curtain.OnScreenShown(screen); }

private:
    void Arrive(ecs::Entity finish, ecs::Entity player);
    bool TreeRunning(const Finish& finish) const;

    ecs::World* _world = nullptr;
    ecs::Filter<ecs::Inc<Finish>, ecs::Exc<TutorialFinish>> _filterEnter;
    Arvix::UI::IArUIService* _uiService = nullptr;
    IInputService* _inputService = nullptr;
    ILevelsService* _levelsService = nullptr;
    LoadingCurtain _curtain;
    bool _reportedNoTree = false;
};

} // namespace Game
