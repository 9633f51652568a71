#pragma once

#include "Game/Settings/InputSettings.h"

namespace Game {

// The injected settings, or the defaults of a fresh asset when none is bound, so a scene without
// them still steers.
const InputSettings& SettingsOrDefaults(const InputSettings* injected);

} // namespace Game
