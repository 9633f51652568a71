#pragma once

namespace Game {

// Registers the gravity, time, ads, review and analytics services and providers in the global
// type registry (bases and marked members, for binding and injection) and the attribution
// component with the scene loader. Start-up calls it; calling it again does nothing.
void RegisterServicesTypes();

} // namespace Game
