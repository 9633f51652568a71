// Compiles the header on its own so it stays self-contained.
#include "Game/Enums/Direction.h"
