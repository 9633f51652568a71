// Builds the header-only interfaces of the folder, so each is checked to compile on its own.
#include "Game/Interfaces/ITimeService.h"
