#include "Game/Views/UI/Core/ScreenView.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Objects/GameObject.h"

namespace Game {

void SetGroupInteractive(engine::CanvasGroup* group, bool interactive) {
    if (!group) return;
    group->interactable = interactive;
    group->blocksHits = interactive;
}

void SetGroupVisible(engine::CanvasGroup* group, float alpha, bool interactive) {
    if (!group) return;
    group->alpha = alpha;
    SetGroupInteractive(group, interactive);
}

void ScreenView::Reflect(engine::ClassBuilder<ScreenView>& type) { type.Bases<Arvix::UI::ArScreenView>(); }

void ScreenView::OnCreate() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    SetGroupVisible(_canvasGroup.get(), hideByDefault ? 0.0f : 1.0f, !hideByDefault);
    ArScreenView::OnCreate();
}

void ScreenView::OnShowScreen() {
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

void ScreenView::OnCloseScreen() {
    _transitionTween.Kill();
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!group) {
        ScreenClosedCallback();
        return;
    }
    _transitionTween = engine::Tweens::Fade(group, 0.0f, closeDuration).Unscaled().OnStart([this] {
        SetGroupInteractive(_canvasGroup.get(), false);
        ScreenClosedCallback();
    });
}

} // namespace Game
