/*
 * Two switches that mute audio buses and save the choice in the preferences. PreInit() restores
 * the saved state to the buses and the toggle, and ToggleClick() applies and saves a new one. Both
 * drive the effects and ambience buses, but each has its own key, so neither reads the other's
 * saved choice.
 */
#include "Game/Views/UI/Widgets/SoundSwitchViews.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Prefs/Prefs.h"

namespace Game {

namespace {
// These keys are stored with the player's preferences; renaming one loses the saved choice.
constexpr const char* kGameMuted = "GAME_MUTED";
constexpr const char* kSoundMute = "SoundMute";
} // namespace

void MusicToggleView::Reflect(engine::ClassBuilder<MusicToggleView>& type) { type.Bases<ToggleView>(); }

void MusicToggleView::PreInit() {
    ToggleView::PreInit();
    _musicBus = engine::AudioSystem::GetBus("bus:/music");
    _soundBus = engine::AudioSystem::GetBus("bus:/sfx");
    _ambientBus = engine::AudioSystem::GetBus("bus:/ambience");
    // With nothing saved the default is false, so sound is on and the toggle starts switched on.
    const bool muted = engine::Prefs::GetBool(kGameMuted, false);
    _musicBus.SetMute(muted);
    _soundBus.SetMute(muted);
    _ambientBus.SetMute(muted);
    // Before the change event is heard, so setting it reports no click.
    if (engine::Toggle* toggle = EngineToggle()) toggle->SetIsOn(!muted, false);
}

void MusicToggleView::ToggleClick(bool value) {
    // The toggle means "sound on" while the buses and the preference hold "muted", so the value is
    // inverted: switching off saves true.
    const bool muted = !value;
    _musicBus.SetMute(muted);
    _soundBus.SetMute(muted);
    _ambientBus.SetMute(muted);
    engine::Prefs::SetBool(kGameMuted, muted);
}

void SoundToggleView::Reflect(engine::ClassBuilder<SoundToggleView>& type) { type.Bases<ToggleView>(); }

void SoundToggleView::PreInit() {
    ToggleView::PreInit();
    _soundBus = engine::AudioSystem::GetBus("bus:/sfx");
    _ambientBus = engine::AudioSystem::GetBus("bus:/ambience");
    // Read from its own key, so this toggle can start on while the music switch starts off.
    const bool muted = engine::Prefs::GetBool(kSoundMute, false);
    _soundBus.SetMute(muted);
    _ambientBus.SetMute(muted);
    if (engine::Toggle* toggle = EngineToggle()) toggle->SetIsOn(!muted, false);
}

void SoundToggleView::ToggleClick(bool value) {
    const bool muted = !value;
    // The music bus is left out on purpose of this switch: only effects and ambience change.
    _soundBus.SetMute(muted);
    _ambientBus.SetMute(muted);
    engine::Prefs::SetBool(kSoundMute, muted);
}

} // namespace Game
