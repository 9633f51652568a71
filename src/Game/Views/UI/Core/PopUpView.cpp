#include "Game/Views/UI/Core/PopUpView.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Views/UI/Core/ScreenView.h"

namespace Game {

void PopUpView::Reflect(engine::ClassBuilder<PopUpView>& type) { type.Bases<Arvix::UI::ArScreenView>(); }

void PopUpView::OnCreate() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    SetGroupVisible(_canvasGroup.get(), hideByDefault ? 0.0f : 1.0f, !hideByDefault);
    ArScreenView::OnCreate();
}

void PopUpView::OnShowScreen() {
    _transitionTween.Kill();
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!group) {
        ScreenShownCallback();
        return;
    }
    _transitionTween = engine::Tweens::Fade(group, 1.0f, showDuration).Unscaled().OnComplete([this] {
        SetGroupInteractive(_canvasGroup.get(), true);
        ScreenShownCallback();
    });
}

void PopUpView::OnCloseScreen() {
    _transitionTween.Kill();
    engine::CanvasGroup* group = _canvasGroup.get();
    SetGroupInteractive(group, false);
    if (!group) {
        ScreenClosedCallback();
        return;
    }
    _transitionTween = engine::Tweens::Fade(group, 0.0f, closeDuration).Delay(delay).Unscaled().OnComplete([this] {
        ScreenClosedCallback();
    });
}

} // namespace Game
