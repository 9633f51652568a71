#pragma once

#include "Ecs/IDestroySystem.h"
#include "Ecs/IInitSystem.h"
#include "Ecs/IRunSystem.h"
#include "Ecs/Injector.h"
#include "Engine/Core/Event.h"
#include "Game/Challenges/IChallenge.h"
#include "Game/Services/Levels/ILevelsService.h"

namespace Game {

// Advances the active level's challenges every frame. It also starts them: on the first frame
// after a level loads or restarts (its entities then exist, so the automatic targets can count
// them) with the container's services, and ends them when the level unloads or restarts.
class ChallengesSystem final : public ecs::IInitSystem, public ecs::IRunSystem, public ecs::IDestroySystem {
public:
    void Inject(ecs::Injector& injector) override { injector.Slot(_levelsService); }
    void Init() override;
    void Run() override;
    void Destroy() override;

private:
    ChallengeList ActiveChallenges() const;
    void DestroyStarted();

    ILevelsService* _levelsService = nullptr;
    // The challenges started for the level in play, ended with it.
    ChallengeList _started;
    bool _startPending = false;
    engine::Subscription _onLevelLoad;
    engine::Subscription _onLevelRestart;
    engine::Subscription _onLevelUnload;
};

} // namespace Game
