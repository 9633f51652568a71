#pragma once

// Every identifier table. Each is generated at build time from its database under
// content/databases (one header per table, in the build tree), so a table row and its database
// record always carry the same id; a row's field is its path with "/" as "__", spaces and full
// stops as "_", renamed where C++ reserves the name: ArEvents::Game_x_Player_Death is
// "Game/Player Death".
#include "Arvix/Generated/ArButtons.h"
#include "Arvix/Generated/ArEvents.h"
#include "Arvix/Generated/ArScenes.h"
#include "Arvix/Generated/ArScenesGroups.h"
#include "Arvix/Generated/ArScreens.h"
#include "Arvix/Generated/ArTags.h"
#include "Arvix/Generated/ArTagsGroups.h"
#include "Arvix/Generated/ArToggles.h"
