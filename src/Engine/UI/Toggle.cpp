/*
 * Stores the value before raising the event, so a listener reading IsOn sees the new one.
 */
#include "Engine/UI/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    if (notify) onValueChanged.Raise(value);
}

} // namespace engine
