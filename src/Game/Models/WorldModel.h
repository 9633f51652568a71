#pragma once

#include "Engine/Reflection/RootObject.h"

namespace Game {

// State of the running world that services and systems share.
class WorldModel : public virtual engine::RootObject {
public:
    // Whether the player may be spawned: set when a level or sub-level is ready, cleared once the
    // player is spawned or destroyed.
    bool CanSpawnPlayer = false;
};

} // namespace Game
