#pragma once

#include <utility>

#include "Arvix/Mathfx/ArMathfxHelper.h"
#include "Game/Components/RotateTo.h"

namespace Game {

// Sets a finished rotation up for its next round by its loop type. False when there is none: the
// caller writes the end angle and removes the component, each in its own way (transform or body).
inline bool RestartRotation(RotateTo& rotate) {
    using Arvix::Mathfx::TweenLoopType;
    switch (rotate.LoopType) {
        case TweenLoopType::None:
            return false;
        case TweenLoopType::Repeat:
            rotate.ElapsedTime -= rotate.RotationTime;
            break;
        case TweenLoopType::Continuous: {
            const engine::Vector3 end = rotate.EndValue;
            rotate.EndValue = end + (end - rotate.StartValue);
            rotate.StartValue = end;
            rotate.ElapsedTime = 0.0f;
            break;
        }
        case TweenLoopType::YoYo:
            std::swap(rotate.StartValue, rotate.EndValue);
            rotate.ElapsedTime = 0.0f;
            break;
        default:
            break;
    }
    return true;
}

} // namespace Game
