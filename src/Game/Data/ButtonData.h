#pragma once

#include <boost/describe/class.hpp>

#include "Arvix/Types/ArButtonData.h"
#include "Engine/Math/Color.h"
#include "Engine/Reflection/MathJson.h"
#include "Engine/Scenes/Assets.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// A button's styling: its sprite, the tint of each interaction state and the fade between them.
// Nothing reads it while playing; the screens service hands it out by button.
class ButtonData : public Arvix::Types::ArButtonData {
public:
    ButtonData() = default;

    const engine::AssetRef<engine::DataAsset>& Sprite() const { return sprite; }
    engine::Color NormalColor() const { return normalColor; }
    engine::Color HighlightedColor() const { return highlightedColor; }
    engine::Color PressedColor() const { return pressedColor; }
    engine::Color SelectedColor() const { return selectedColor; }
    engine::Color DisabledColor() const { return disabledColor; }
    float ColorMultiplier() const { return colorMultiplier; }
    float FadeDuration() const { return fadeDuration; }

private:
    engine::AssetRef<engine::DataAsset> sprite;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color highlightedColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color pressedColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color selectedColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color disabledColor{1.0f, 0.0f, 0.0f, 1.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    BOOST_DESCRIBE_CLASS(ButtonData, (), (), (),
                         (sprite, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                          colorMultiplier, fadeDuration))
};

} // namespace Game
