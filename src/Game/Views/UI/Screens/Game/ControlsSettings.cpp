/*
 * Falls back to one static default object, so the returned reference outlives the call.
 */
#include "Game/Views/UI/Screens/Game/ControlsSettings.h"

namespace Game {

const InputSettings& SettingsOrDefaults(const InputSettings* injected) {
    static const InputSettings defaults;
    return injected ? *injected : defaults;
}

} // namespace Game
