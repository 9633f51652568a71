#pragma once

#include "Engine/Render/Image.h"

namespace engine {

// Draws the debug console over a finished frame: the frame-rate counter in the top-right corner
// while it is enabled, and, while the console is open, a panel over the top of the frame with
// the latest log lines and the line being typed. Nothing while both are off.
void DrawConsoleOverlay(Image& target);

} // namespace engine
