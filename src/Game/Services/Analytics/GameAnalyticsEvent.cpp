// GCC 12 reports the numeric members of the parameter's value variant as maybe uninitialised when
// it moves one holding text; they are not read. Kept out of line so the note stays in this file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "Game/Services/Analytics/GameAnalyticsEvent.h"

namespace Game {

void GameAnalyticsEvent::AddString(std::string name, std::string value) {
    _parameters.emplace_back(Arvix::Analytics::ArAnalyticsEventParameterTypes::String, std::move(name),
                             std::move(value));
}

} // namespace Game
