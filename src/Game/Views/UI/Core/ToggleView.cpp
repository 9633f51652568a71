/*
 * Connects an engine toggle to the UI callback service. PreInit finds the toggle, Init subscribes
 * to its value changes, and each change then runs the service callback, the sound and the
 * ToggleClick hook, in that order.
 */
#include "Game/Views/UI/Core/ToggleView.h"

#include "Arvix/UI/IArUIService.h"
#include "Engine/Audio/AudioSystem.h"

namespace Game {

void ToggleView::Reflect(engine::ClassBuilder<ToggleView>& type) {
    type.Bases<Arvix::Core::ArView>()
        .Field("uiService", &ToggleView::uiService, engine::Access::Private)
        .Field("uiCallbacks", &ToggleView::uiCallbacks, engine::Access::Private);
}

void ToggleView::PreInit() { _toggle = GetComponent<engine::Toggle>(); }

void ToggleView::Init() {
    if (engine::Toggle* engineToggle = _toggle.get())
        _change = engineToggle->onValueChanged.Subscribe([this](bool value) { OnToggleChanged(value); });
}

void ToggleView::OnDestroy() {
    // The handler captures this, so the subscription has to end before the view goes away.
    _change.Unsubscribe();
    ArView::OnDestroy();
}

void ToggleView::OnToggleChanged(bool value) {
    if (uiCallbacks) uiCallbacks->ToggleClickCallback(toggle, value);
    if (!clickToggleSoundEvent.IsNull()) engine::AudioSystem::PlayOneShot(clickToggleSoundEvent, {0.0f, 0.0f, 0.0f});
    ToggleClick(value);
}

} // namespace Game
