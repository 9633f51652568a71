/*
 * Carries a click from the engine button to the UI service, then to the sound and the subclass
 * hook. PreInit looks up the components, and Init subscribes to the button found there.
 */
#include "Game/Views/UI/Core/ButtonView.h"

#include "Arvix/UI/IArUIService.h"
#include "Engine/Audio/AudioSystem.h"

namespace Game {

void ButtonView::Reflect(engine::ClassBuilder<ButtonView>& type) {
    type.Bases<Arvix::Core::ArView>()
        .Field("uiService", &ButtonView::uiService, engine::Access::Private)
        .Field("uiCallbacks", &ButtonView::uiCallbacks, engine::Access::Private);
}

void ButtonView::PreInit() {
    _image = GetComponent<engine::UiImage>();
    _button = GetComponent<engine::Button>();
}

void ButtonView::Init() {
    // Without a Button component nothing is subscribed, and OnButtonClicked runs only if called
    // directly.
    if (engine::Button* engineButton = _button.get())
        _click = engineButton->onClick.Subscribe([this] { OnButtonClicked(); });
}

void ButtonView::OnDestroy() {
    _click.Unsubscribe();
    ArView::OnDestroy();
}

void ButtonView::OnButtonClicked() {
    if (uiCallbacks) uiCallbacks->ButtonClickCallback(button);
    if (!clickButtonSoundEvent.IsNull()) engine::AudioSystem::PlayOneShot(clickButtonSoundEvent, {0.0f, 0.0f, 0.0f});
    ButtonClick();
}

} // namespace Game
