/*
 * Registers both path components under the same names their TypeName() returns, so the two
 * spellings must stay equal.
 */
#include "Game/Points/PointsTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Points/PointAuthoring.h"
#include "Game/Points/PointView.h"

namespace Game {
void RegisterPointsTypes() {
    engine::ComponentRegistry::RegisterOnce<PointAuthoring>("PointAuthoring");
    engine::ComponentRegistry::RegisterOnce<PointView>("PointView");
}

} // namespace Game
