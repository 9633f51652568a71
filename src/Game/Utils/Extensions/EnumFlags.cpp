#include "Game/Utils/Extensions/EnumFlags.h"

namespace Game::Extensions::detail {

std::string SimpleTypeName(std::string_view fullName) {
    // The last "::" outside brackets, so "(anonymous namespace)::A" and "N::B<N::C>" both work.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') start = i + 2;
    }
    return std::string(fullName.substr(start));
}

} // namespace Game::Extensions::detail
