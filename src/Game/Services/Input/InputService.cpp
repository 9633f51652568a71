#include "Game/Services/Input/InputService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Input/Input.h"
#include "Engine/Math/Mathf.h"

namespace Game {

namespace {

// -1 below -1, else at most 1. A NaN (a pushed value gone wrong) counts as no input, so it can
// never reach the player's physics.
float ClampAxis(float value) {
    if (std::isnan(value)) return 0.0f;
    return value < -1.0f ? -1.0f : std::min(value, 1.0f);
}

} // namespace

InputService::InputService() : InputService([](std::string_view name) { return engine::Input::Axis(name); }) {}

InputService::InputService(AxisSource axisSource) : _axisSource(std::move(axisSource)) {}

void InputService::UpdateAxis(InputAxis& axis, float value, float previous) const {
    const bool wasPressed = axis.IsPressed;
    if (_isActive) {
        axis.Value = value;
        axis.ValueInt = engine::Mathf::CeilToInt(value);
        axis.IsPressed = !engine::Mathf::Approximately(value, 0.0f);
        axis.WasPressedThisFrame = axis.IsPressed && engine::Mathf::Approximately(previous, 0.0f);
    } else {
        // Readers see no input at all, the whole value included.
        axis.Value = 0.0f;
        axis.ValueInt = 0;
        axis.IsPressed = false;
        axis.WasPressedThisFrame = false;
    }
    // Only in the update where readers saw the axis go from pressed to released: the kept value of
    // an inactive spell must not report a release in every frame of it.
    axis.WasReleasedThisFrame =
        !axis.IsPressed && wasPressed && engine::Mathf::Approximately(std::fabs(previous), 1.0f);
}

void InputService::Update() {
    if (_isActive) {
        _horizontalAxisValue = ClampAxis(_horizontalAxisValueUI + _axisSource("Horizontal"));
        _verticalAxisValue = ClampAxis(_verticalAxisValueUI + _axisSource("Vertical"));
    }
    UpdateAxis(_horizontalAxis, _horizontalAxisValue, _previousInput.x);
    UpdateAxis(_verticalAxis, _verticalAxisValue, _previousInput.y);
    _previousInput = {_horizontalAxisValue, _verticalAxisValue};
}

} // namespace Game
