/*
 * Fades screens in and out through the alpha of a canvas group and tells the screen when it counts
 * as shown or closed. GroupFade holds the group and one running tween; ScreenView supplies
 * durations and callbacks. Attach must come before Show or Close, which otherwise find no group
 * and call back at once.
 */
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

void GroupFade::Attach(const engine::Component& owner, bool hidden) {
    _group = owner.GetComponent<engine::CanvasGroup>();
    SetGroupVisible(_group.get(), hidden ? 0.0f : 1.0f, !hidden);
}

void GroupFade::Show(float duration, std::function<void()> shown) {
    // Ends the earlier fade, so that a show and a close never drive the same alpha together.
    _tween.Kill();
    engine::CanvasGroup* group = _group.get();
    if (!group) {
        shown();
        return;
    }
    _tween = engine::Tweens::Fade(group, 1.0f, duration).Unscaled().OnComplete([this, shown = std::move(shown)] {
        // Input is enabled only at full alpha, and before the callback, so the screen is usable
        // once it is reported as shown.
        SetGroupInteractive(_group.get(), true);
        shown();
    });
}

// The mode decides when input stops and closed runs: AtEnd blocks input now and calls back after
// the fade, AtStart does both as the fade begins.
void GroupFade::Close(float duration, float delay, Closed when, std::function<void()> closed) {
    _tween.Kill();
    engine::CanvasGroup* group = _group.get();
    if (when == Closed::AtEnd) SetGroupInteractive(group, false);
    // Without a group there is nothing to fade, so the close completes immediately, delay
    // included.
    if (!group) {
        closed();
        return;
    }
    _tween = engine::Tweens::Fade(group, 0.0f, duration).Delay(delay).Unscaled();
    if (when == Closed::AtEnd) {
        _tween.OnComplete(std::move(closed));
        return;
    }
    _tween.OnStart([this, closed = std::move(closed)] {
        SetGroupInteractive(_group.get(), false);
        closed();
    });
}

void ScreenView::Reflect(engine::ClassBuilder<ScreenView>& type) { type.Bases<Arvix::UI::ArScreenView>(); }

void ScreenView::OnCreate() {
    _fade.Attach(*this, hideByDefault);
    ArScreenView::OnCreate();
}

void ScreenView::OnShowScreen() {
    _fade.Show(showDuration, [this] { ScreenShownCallback(); });
}

void ScreenView::OnCloseScreen() {
    // With AtStart the screen counts as closed while it is still fading out, so the next one need
    // not wait for closeDuration.
    _fade.Close(closeDuration, 0.0f, GroupFade::Closed::AtStart, [this] { ScreenClosedCallback(); });
}

} // namespace Game
