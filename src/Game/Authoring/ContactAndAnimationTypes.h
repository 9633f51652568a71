#pragma once

namespace Game {

// Registers the contact event providers as views and the skeleton animation converters with the
// scene loader. Start-up calls it; calling it again does nothing.
void RegisterContactAndAnimationTypes();

} // namespace Game
