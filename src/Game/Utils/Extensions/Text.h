#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Math/Color.h"
#include "Engine/Reflection/Enum.h"

// Text, colour and enumeration-name helpers. Comparisons and searches go byte by byte; "letter"
// means A-Z and a-z.
namespace Game::Extensions {

// ---- Colours ----

constexpr engine::Color R(engine::Color color, float value) { return {value, color.g, color.b, color.a}; }
constexpr engine::Color G(engine::Color color, float value) { return {color.r, value, color.b, color.a}; }
constexpr engine::Color B(engine::Color color, float value) { return {color.r, color.g, value, color.a}; }
constexpr engine::Color A(engine::Color color, float value) { return {color.r, color.g, color.b, value}; }

// Sets the renderer colour's alpha, keeping r, g and b. A null renderer is logged and left alone.
void Alpha(engine::SpriteRenderer* spriteRenderer, float alpha);

// '0'-'9' give 0-9, 'A'-'F' and 'a'-'f' give 10-15, anything else 15.
int HexToInt(char hexChar);
// r, g, b, a as two upper-case hexadecimal digits each, no prefix ("FF001080").
std::string ToHex(engine::Rgba8 color);
// r, g, b only.
std::string ToHexNoAlpha(engine::Rgba8 color);
// "#RRGGBB" or "#RRGGBBAA": the first character is skipped whatever it is, alpha is 255 for
// exactly 7 characters, and each channel is divided by 255. Throws std::out_of_range for fewer than
// 7 characters, or fewer than 9 when there are not exactly 7.
engine::Color HexToColor(std::string_view hexChars);

// ---- Text ----

// A space before every upper-case letter after the first character that does not follow a space
// ("HelloWorld" gives "Hello World").
std::string AddSpacesToSentence(std::string_view text);
// The text between the first `a` and the last `b`; empty when either is missing or they overlap.
std::string Between(std::string_view value, std::string_view a, std::string_view b);
// The text before the first `a`; empty when there is none.
std::string Before(std::string_view value, std::string_view a);
// The text after the last `a`; empty when there is none.
std::string After(std::string_view value, std::string_view a);
// Only 0-9, A-Z, a-z and '_' kept, then FirstCharToUpper ("9 lives!" gives "_9lives").
std::string RemoveSpecialCharacters(std::string_view str);
// The first character upper-cased; "_" put in front when it is not a letter. Empty stays empty.
std::string FirstCharToUpper(std::string_view input);
// Empty, "None", "none", "<default>" or "None/None".
bool IsNone(std::string_view input);
// One of A-Z, each equally likely.
char GetRandomLetter();
// Backslashes become '/', then each "//" becomes '/' in one left-to-right pass.
std::string FixAssetsPath(std::string_view s);

// ---- Enumeration names ----

// The value's member name; empty when no member has that value.
template <engine::DescribedEnum E>
std::string_view GetName(E value) {
    return engine::EnumName(value);
}

// Every member name of the value's enumeration, in declaration order.
template <engine::DescribedEnum E>
std::vector<std::string_view> GetNames([[maybe_unused]] E value) {
    std::vector<std::string_view> names;
    for (const auto& entry : engine::EnumEntries<E>()) names.push_back(entry.name);
    return names;
}

} // namespace Game::Extensions
