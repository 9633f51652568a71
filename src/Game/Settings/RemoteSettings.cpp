/*
 * Applies configuration text to the settings in two stages, parsing and then binding; a failure in
 * either ends in the same warning and a false result.
 */
#include "Game/Settings/RemoteSettings.h"

#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"

namespace Game {

bool RemoteSettings::OverwriteFromJson(std::string_view json, std::string_view source) {
    std::string error;
    const std::optional<boost::json::value> parsed = engine::ParseJson(json, source, error);
    bool applied = false;
    if (!parsed) {
        engine::Log::Error("{}", error);
    } else {
        engine::ReadContext context{std::string(source)};
        applied = engine::ReadAllOrNothing(*parsed, *this, context);
    }
    if (!applied) engine::Log::Warning(FetchFailureMessage);
    return applied;
}

} // namespace Game
