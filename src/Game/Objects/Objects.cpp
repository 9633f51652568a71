// Builds the header-only records of the folder, so each is checked to compile on its own.
#include "Game/Objects/BagItem.h"
#include "Game/Objects/CameraTargets.h"
#include "Game/Objects/SoundEvent.h"
#include "Game/Objects/TriggerReceiverAction.h"
