#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside input quoted in a message: the text itself when short, else its first `limit` bytes (never
// cutting a UTF-8 sequence) followed by "..." and the full length, so a huge line never floods the log.
std::string Excerpt(std::string_view text, std::size_t limit = 60);

} // namespace engine
