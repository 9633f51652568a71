/*
 * Shows and hides the marker through its image's alpha alone. PreInit finds the image and
 * rectangle and sets the alpha to 0, and later Activate and Deactivate start a fade whose duration
 * comes from the injected settings or the defaults.
 */
#include "Game/Views/UI/Screens/Game/DynamicGameButtonView.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Settings/InputSettings.h"
#include "Game/Views/UI/Screens/Game/ControlsSettings.h"

namespace Game {

void DynamicGameButtonView::Reflect(engine::ClassBuilder<DynamicGameButtonView>& type) {
    type.Bases<Arvix::Core::ArView>().Field("_inputSettings", &DynamicGameButtonView::_inputSettings,
                                            engine::Access::Private);
}

void DynamicGameButtonView::PreInit() {
    _image = GetComponent<engine::UiImage>();
    _rectTransform = GetComponent<engine::RectTransform>();
    SetAlpha(0.0f);
}

void DynamicGameButtonView::Init() { SetAlpha(0.0f); }

void DynamicGameButtonView::SetAlpha(float alpha) {
    if (engine::UiImage* image = _image.get()) image->color.a = alpha;
}

void DynamicGameButtonView::FadeTo(float alpha) {
    engine::UiImage* image = _image.get();
    // With showGraphics off from the start, the alpha stays at the 0 set above, since no fade is
    // started.
    if (!showGraphics || !image) return;
    // The newest fade decides; an older one left running would only fight it.
    _fade.Kill();
    _fade = engine::Tweens::Fade(image, alpha, SettingsOrDefaults(_inputSettings).ButtonFadeInOutDuration());
}

} // namespace Game
