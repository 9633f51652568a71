#pragma once

#include "Engine/Input/PointerTracker.h"

namespace engine {

// Turns SDL events into Input feed calls: keys (repeats ignored), mouse buttons as Mouse0-2 with
// the left button also driving pointer -1, fingers as touch pointers, and focus loss. SDL's
// top-left origin is flipped to bottom-left. Events of other kinds are ignored.
class SdlInput {
public:
    // `sdlEvent` points to an SDL_Event; taken untyped so SDL's headers stay out of this one.
    // Finger positions arrive normalised, so this form reads the width from the finger's window
    // and drops the finger event when there is none.
    void Handle(const void* sdlEvent, int windowHeight);
    void Handle(const void* sdlEvent, int windowWidth, int windowHeight);

private:
    void HandleEvent(const void* sdlEvent, int windowWidth, int windowHeight);

    PointerTracker _touches;
};

} // namespace engine
