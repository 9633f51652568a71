// Builds the header-only records of the folder, so each is checked to compile on its own.
#include "Game/Structs/InputAxis.h"
#include "Game/Structs/PlatformFrameRate.h"
