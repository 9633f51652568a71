/*
 * Ties the challenges' lifetime to the level events. The load and restart handlers only end the
 * old challenges and set _startPending; the next Run does the starting. _started keeps what was
 * started, so ending it does not depend on which level is active by then.
 */
#include "Game/Systems/Update/ChallengesSystem.h"

#include "Arvix/Core/ArContextRoot.h"
#include "Game/Challenges/ChallengeData.h"

namespace Game {

void ChallengesSystem::Init() {
    if (!_levelsService) return;
    auto start = [this](std::int32_t) {
        DestroyStarted();
        _startPending = true;
    };
    _onLevelLoad = _levelsService->OnLevelLoad().Subscribe(start);
    _onLevelRestart = _levelsService->OnLevelRestart().Subscribe(start);
    _onLevelUnload = _levelsService->OnLevelUnload().Subscribe([this](std::int32_t) {
        // A level unloaded before its first Run must not have its challenges started afterwards.
        _startPending = false;
        DestroyStarted();
    });
}

ChallengeList ChallengesSystem::ActiveChallenges() const {
    if (!_levelsService) return {};
    return _levelsService->GetLevelData(_levelsService->ActiveLevelIndex()).Challenges();
}

void ChallengesSystem::DestroyStarted() {
    for (const auto& challenge : _started)
        if (ChallengeDataBase::IsAlive(challenge.get()) && challenge->IsInit()) challenge->Destroy();
    _started.clear();
}

void ChallengesSystem::Run() {
    const ChallengeList challenges = ActiveChallenges();
    if (_startPending) {
        // Cleared before the container is looked at, so a start without a container is dropped,
        // not tried again on the next frame.
        _startPending = false;
        Arvix::Core::IArContainer* container = Arvix::Core::ArContextRoot::Container();
        for (const auto& challenge : challenges) {
            auto* data = dynamic_cast<ChallengeDataBase*>(challenge.get());
            if (!data || !container) continue;
            // A challenge that is still initialised is ended first, so that InitFrom does not run
            // on top of its old state.
            if (data->IsInit()) data->Destroy();
            data->InitFrom(*container);
            _started.push_back(challenge);
        }
    }
    for (const auto& challenge : challenges)
        if (challenge->IsInit()) challenge->Run();
}

// The handlers capture this, so they are unsubscribed before the system goes away.
void ChallengesSystem::Destroy() {
    _onLevelLoad.Unsubscribe();
    _onLevelRestart.Unsubscribe();
    _onLevelUnload.Unsubscribe();
    DestroyStarted();
}

} // namespace Game
