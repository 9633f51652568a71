#pragma once

#include "Game/Components/AnimationsRef.h"
#include "Game/Systems/AnimationSwitch.h"

// The animation switch of the systems that keep an AnimationsRef.
namespace Game::Animations {

// As SwitchAnimation, but an unchanged state does nothing.
template <class T>
void SetAnimation(AnimationsRef<T>& animations, T state) {
    if (animations.State == state) return;
    SwitchAnimation(animations, state);
}

} // namespace Game::Animations
