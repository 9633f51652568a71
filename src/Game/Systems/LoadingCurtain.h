#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "Arvix/Types/ArScreen.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Core/Event.h"

namespace Game {

class ILevelsService;

// The loading pop-up a system shows before it changes the level, and its one reaction to that
// pop-up's appearance. The handler is subscribed once; it acts only on the pop-up this curtain
// showed, and only once per Show, so a pop-up reported shown twice, or shown for someone else,
// starts nothing.
class LoadingCurtain {
public:
    // Subscribes to the interface's shown reports (nothing without an interface service).
    void Subscribe(Arvix::UI::IArUIService* uiService, std::function<void()> onShown) {
        _uiService = uiService;
        _onShown = std::move(onShown);
        if (_uiService)
            _subscription = _uiService->OnScreenShown().Subscribe(
                [this](const Arvix::Types::ArScreen& screen) { OnScreenShown(screen); });
    }
    void Unsubscribe() { _subscription.Unsubscribe(); }

    // Whether the interface is there to show a pop-up.
    bool HasInterface() const { return _uiService && _uiService->IsLoaded(); }

    void Show(const Arvix::Types::ArScreen& screen) {
        _requested = screen;
        _uiService->ShowScreen(screen);
    }

    void OnScreenShown(const Arvix::Types::ArScreen& screen) {
        if (!_requested || screen != *_requested) return;
        _requested.reset();
        if (_onShown) _onShown();
    }

    // The pop-up of a finish: "Pop Ups/Loading" after the level's last sub-level, "Pop Ups/Sub
    // Level Loading" otherwise (a level without sub-level models counts none).
    static Arvix::Types::ArScreen FinishPopUp(const ILevelsService& levels);

private:
    Arvix::UI::IArUIService* _uiService = nullptr;
    std::function<void()> _onShown;
    engine::Subscription _subscription;
    std::optional<Arvix::Types::ArScreen> _requested;
};

} // namespace Game
