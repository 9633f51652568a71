/*
 * Ties the class name "ButtonData" in asset data to its C++ type, once per run.
 */
#include "Game/Data/DataTypes.h"

#include "Engine/Scenes/Assets.h"
#include "Game/Data/ButtonData.h"

namespace Game {

void RegisterDataTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // Stops the build if ButtonData gains a member that JSON can't fill.
    static_assert(engine::JsonBindable<ButtonData>, "button data must be readable from JSON");
    engine::Assets::RegisterClass<ButtonData>("ButtonData");
}

} // namespace Game
