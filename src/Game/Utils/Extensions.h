#pragma once

// The game's helper families, one header each; include this for all of them.
#include "Game/Utils/Extensions/Collections.h"
#include "Game/Utils/Extensions/Components.h"
#include "Game/Utils/Extensions/DelayedActions.h"
#include "Game/Utils/Extensions/EnumFlags.h"
#include "Game/Utils/Extensions/Geometry.h"
#include "Game/Utils/Extensions/Physics.h"
#include "Game/Utils/Extensions/SceneObjects.h"
#include "Game/Utils/Extensions/Screen.h"
#include "Game/Utils/Extensions/TagRefs.h"
#include "Game/Utils/Extensions/Tags.h"
#include "Game/Utils/Extensions/Text.h"
