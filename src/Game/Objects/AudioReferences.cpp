/*
 * Converts sound event references to and from JSON: null or empty text resets the target to a
 * default reference, other text is parsed as a GUID, and a null reference is written as JSON null.
 */
#include "Game/Objects/AudioReferences.h"

#include <string_view>

namespace engine {

void JsonTraits<Game::EventReference>::Read(const boost::json::value& json, Game::EventReference& target,
                                            ReadContext& context) {
    if (json.is_null()) {
        target = {};
        return;
    }
    const auto* text = json.if_string();
    if (!text) return context.Fail("a sound event reference must be GUID text or null");
    if (text->empty()) {
        target = {};
        return;
    }
    const auto guid = Arvix::Core::Guid::Parse(std::string_view(*text));
    // Leaves before the assignment below, so on bad text target keeps the value it had.
    if (!guid) return context.Fail(fmt::format("\"{}\" is not GUID text", std::string_view(*text)));
    target.Guid = *guid;
}

boost::json::value JsonTraits<Game::EventReference>::Write(const Game::EventReference& value) {
    if (value.IsNull()) return nullptr;
    return boost::json::value(value.Guid.ToString());
}

} // namespace engine
