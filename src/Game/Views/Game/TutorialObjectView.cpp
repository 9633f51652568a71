/*
 * Switches a game object on or off according to which screen the UI service announces. Init
 * subscribes, OnShowScreen sets the active state, and OnDestroy ends the subscription.
 */
#include "Game/Views/Game/TutorialObjectView.h"

#include "Arvix/Generated/ArScreens.h"
#include "Arvix/UI/IArUIService.h"
#include "Engine/Core/Log.h"
#include "Engine/Objects/GameObject.h"

namespace Game {

void TutorialObjectView::Reflect(engine::ClassBuilder<TutorialObjectView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_uiService", &TutorialObjectView::_uiService, engine::Access::Private);
}

// Sets no state itself: the object keeps its current active state until the first screen event
// arrives.
void TutorialObjectView::Init() {
    ArView::Init();
    if (!_uiService) {
        engine::Log::Error("TutorialObjectView '{}': no IArUIService is bound; the hint stays as it is",
                           gameObject()->name());
        return;
    }
    _onShowScreen =
        _uiService->OnShowScreen().Subscribe([this](const Arvix::Types::ArScreen& screen) { OnShowScreen(screen); });
}

void TutorialObjectView::OnShowScreen(const Arvix::Types::ArScreen& screen) {
    // Acts on the view's own object, so the handler must keep working while that object is
    // inactive.
    gameObject()->SetActive(screen == Arvix::Generated::ArScreens::Screens_x_Game);
}

void TutorialObjectView::OnDestroy() { _onShowScreen.Unsubscribe(); }

} // namespace Game
