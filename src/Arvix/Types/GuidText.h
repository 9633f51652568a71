#pragma once

#include <string>
#include <string_view>

namespace Arvix::Types {

// A fresh random GUID in its 36-character lowercase text form.
std::string NewGuidText();

// 36 characters: lowercase hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
bool IsGuidText(std::string_view text);

// Empty or white space only: no identifier set.
bool IsBlank(std::string_view text);

} // namespace Arvix::Types
