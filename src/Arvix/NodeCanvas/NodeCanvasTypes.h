#pragma once

namespace Arvix::NodeCanvas {

// Registers the task bases and the owner view with the type registry and the scene loader, the
// identifier kinds as blackboard types ("ArScene", "ArScreen", "ArButton", "ArToggle",
// "ArEvent") and the ready-made tasks with the task factory, under their class names. Start-up
// calls it before any graph loads; calling it again does nothing.
void RegisterNodeCanvasTypes();

} // namespace Arvix::NodeCanvas
