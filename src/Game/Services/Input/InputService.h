#pragma once

#include <functional>
#include <string_view>

#include "Engine/Math/Vector2.h"
#include "Game/Services/Input/IInputService.h"

namespace Game {

// Merges the engine's "Horizontal" and "Vertical" axes with the values the on-screen controls
// push: each axis is clamp(on-screen + engine, -1, 1). While inactive both axes read 0 and not
// pressed; the merged values of the last active update are kept, so a press held through an
// inactive spell does not count as freshly pressed when input comes back.
class InputService final : public IInputService {
public:
    // Reads an engine axis by name; engine::Input::Axis unless a test gives another.
    using AxisSource = std::function<float(std::string_view)>;

    InputService();
    explicit InputService(AxisSource axisSource);

    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool active) override { _isActive = active; }
    InputAxis Horizontal() const override { return _horizontalAxis; }
    InputAxis Vertical() const override { return _verticalAxis; }
    void Update() override;
    void SetHorizontalAxis(float value) override { _horizontalAxisValueUI = value; }
    void SetVerticalAxis(float value) override { _verticalAxisValueUI = value; }

private:
    void UpdateAxis(InputAxis& axis, float value, float previous) const;

    bool _isActive = true;
    InputAxis _horizontalAxis;
    InputAxis _verticalAxis;
    float _horizontalAxisValue = 0.0f;
    float _verticalAxisValue = 0.0f;
    float _horizontalAxisValueUI = 0.0f;
    float _verticalAxisValueUI = 0.0f;
    engine::Vector2 _previousInput{};
    AxisSource _axisSource;
};

} // namespace Game
