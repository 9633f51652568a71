#pragma once

#include "Arvix/Core/Guid.h"
#include "Arvix/Tags/ArTag.h"

namespace Game {

// One pickup held in the level's bag.
struct BagItem {
    // Persistent identifier of the picked-up object.
    Arvix::Core::Guid GUID;
    Arvix::Tags::ArTag Tag;
    // Secured by reaching a checkpoint; unsaved items are lost when the player dies.
    bool Saved = false;
};

} // namespace Game
