/*
 * Turns a saved number into an index that is valid for the given list.
 */
#include "Game/NodeCanvas/LevelSceneList.h"

#include "Engine/Prefs/Prefs.h"

namespace Game {

std::optional<std::size_t> StoredSceneIndex(std::string_view preference, const ArSceneList& levels) {
    if (levels.empty()) return std::nullopt;
    const std::int32_t stored = engine::Prefs::GetInt(preference, 0);
    // With three scenes, 2 stays 2, while 3 and -1 both give 0.
    if (stored < 0 || static_cast<std::size_t>(stored) >= levels.size()) return 0;
    return static_cast<std::size_t>(stored);
}

} // namespace Game
