#include "Game/Context/ContextTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Context/ContextRoot.h"
#include "Game/Services/Levels/LevelsTypes.h"

namespace Game {

void RegisterContextTypes() {
    // The root binds these services; their marked members must be known before the injection pass.
    RegisterLevelsTypes();
    engine::ComponentRegistry::RegisterOnce<ContextRoot>("ContextRoot");
}

} // namespace Game
