#pragma once

#include <boost/describe/class.hpp>

#include "Engine/Math/Vector2.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"

namespace Game {

// Tuning of the on-screen controls. Durations in seconds, distances in screen pixels.
class InputSettings : public engine::DataAsset, public virtual engine::RootObject {
public:
    // Fade of the dynamic buttons when they are activated or deactivated.
    float ButtonFadeInOutDuration() const { return buttonFadeInOutDuration; }
    // How far the finger may move from the stick's anchor before the anchor follows it.
    float DeadZonePixels() const { return deadZonePixels; }
    // How far behind the finger the following anchor is placed, and how far back past the anchor
    // the finger must go to switch direction.
    float ThresholdPixels() const { return thresholdPixels; }
    // Fade of the stick's foreground, in and out.
    float StickFadeInOutDuration() const { return stickFadeInOutDuration; }
    // Slide of the stick's foreground to the side when movement starts.
    float StickToggleDuration() const { return stickToggleDuration; }
    // The same slide when the direction changes.
    float ChangedDirectionStickToggleDuration() const { return changedDirectionStickToggleDuration; }
    // Delay of the foreground fade-in when movement starts with a delay.
    float StickToggleDelay() const { return stickToggleDelay; }
    // Offset of the stick's background from the finger.
    engine::Vector2 StickOffset() const { return stickOffset; }
    // Opacity the stick's foreground fades in to.
    float ForegroundStickAlpha() const { return foregroundStickAlpha; }

private:
    float buttonFadeInOutDuration = 0.1f;
    float deadZonePixels = 100.0f;
    float thresholdPixels = 20.0f;
    float stickFadeInOutDuration = 0.1f;
    float stickToggleDuration = 0.1f;
    float changedDirectionStickToggleDuration = 0.1f;
    float stickToggleDelay = 0.2f;
    engine::Vector2 stickOffset{0.0f, 75.0f};
    float foregroundStickAlpha = 0.5f;

    BOOST_DESCRIBE_CLASS(InputSettings, (), (), (),
                         (buttonFadeInOutDuration, deadZonePixels, thresholdPixels, stickFadeInOutDuration,
                          stickToggleDuration, changedDirectionStickToggleDuration, stickToggleDelay, stickOffset,
                          foregroundStickAlpha))
};

} // namespace Game
