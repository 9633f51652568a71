/*
 * Creates and checks the text form of ids; checking looks at shape only, so an all-zero GUID text
 * passes.
 */
#include "Arvix/Types/GuidText.h"

#include "Arvix/Core/Guid.h"

namespace Arvix::Types {

std::string NewGuidText() { return Core::Guid::NewGuid().ToString(); }

bool IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The hyphen places follow from the group lengths: 8, then 8+1+4 = 13, 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

bool IsBlank(std::string_view text) {
    // Empty text skips the loop and counts as blank.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

} // namespace Arvix::Types
