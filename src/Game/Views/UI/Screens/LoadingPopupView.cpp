/*
 * Drives the loading curtain with timers on unscaled time. Showing resumes the blades, plays
 * "Show" and reports shown after that state's length; closing waits for the delay field, plays
 * "Close", waits the length again and reports closed. Init has to build the blade tween before the
 * first show, because showing only resumes it.
 */
#include "Game/Views/UI/Screens/LoadingPopupView.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Views/UI/Core/ScreenView.h"

namespace Game {

using Arvix::UI::ArScreenState;

void LoadingPopupView::Reflect(engine::ClassBuilder<LoadingPopupView>& type) { type.Bases<Arvix::UI::ArScreenView>(); }

void LoadingPopupView::PreInit() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // An animator already assigned is kept; the lookup is just the fallback.
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void LoadingPopupView::Init() {
    // Ends the tween of an earlier Init, so that two never turn the same blades.
    _planeAnimation.Kill();
    if (engine::Transform* blades = _planeBlades.get()) {
        // One loop is a half turn in 0.5 s and Incremental starts the next where the last ended,
        // which makes one full turn a second without a jump back.
        _planeAnimation = engine::Tweens::LocalRotate(blades, {0.0f, 0.0f, -180.0f}, 0.5f)
                              .Ease(engine::Ease::Linear)
                              .Loops(-1, engine::LoopMode::Incremental)
                              .Unscaled();
        _planeAnimation.Pause();
    }
}

// Gives 0 without an animator, so both reports are still scheduled, just with no length to wait
// for.
float LoadingPopupView::CurrentStateLength() const {
    const engine::Animator* animator = _animator.get();
    return animator ? animator->CurrentState(0).length : 0.0f;
}

void LoadingPopupView::OnShowScreen() {
    _planeAnimation.Play();
    if (engine::Animator* animator = _animator.get()) animator->Play("Show");
    const float length = CurrentStateLength();
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 1.0f;
    engine::Tweens::After(length,
                          [this] {
                              if (State() != ArScreenState::Showing) return;
                              SetGroupInteractive(_canvasGroup.get(), true);
                              ScreenShownCallback();
                          })
        .Unscaled()
        .Target(gameObject());
}

void LoadingPopupView::OnCloseScreen() {
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 1.0f;
    // Interaction goes off at once, before the delay, while the curtain itself stays fully
    // visible.
    SetGroupInteractive(_canvasGroup.get(), false);
    // Still the length of "Show": the close waits as long as the show took.
    const float length = CurrentStateLength();
    // With a delay of 0.5 and a length of 1, closed is reported 1.5 s after the request.
    engine::Tweens::After(delay,
                          [this, length] {
                              if (State() != ArScreenState::Closing) return;
                              if (engine::Animator* animator = _animator.get()) animator->Play("Close");
                              engine::Tweens::After(length,
                                                    [this] {
                                                        // Checked again because the screen may have been
                                                        // asked to show while "Close" was playing.
                                                        if (State() != ArScreenState::Closing) return;
                                                        ScreenClosedCallback();
                                                    })
                                  .Unscaled()
                                  .Target(gameObject());
                          })
        .Unscaled()
        .Target(gameObject());
}

void LoadingPopupView::OnScreenClosed() {
    // The blades turn through the whole close and pause here; the tween is kept for the next show.
    _planeAnimation.Pause();
    // The look "Close" leaves behind: our animator plays state lengths, not pictures.
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0.0f;
}

} // namespace Game
