/*
 * Turns colours into hexadecimal text and back, and cuts, cleans and tests strings byte by byte,
 * returning new strings and leaving the input as it was. Both hex writers share one byte
 * formatter, while the parser goes through HexChannel to HexToInt, which accepts any character.
 * RemoveSpecialCharacters filters first and leaves the leading character to FirstCharToUpper. The
 * state kept between calls is the generator behind GetRandomLetter.
 */
#include "Game/Utils/Extensions/Text.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Game/Utils/PseudoRandom.h"

namespace Game::Extensions {

namespace {

constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The high digit goes first: 16 gives "10" and 128 gives "80".
void AppendHexByte(std::string& out, std::uint8_t value) {
    constexpr char digits[] = "0123456789ABCDEF";
    out.push_back(digits[value >> 4]);
    out.push_back(digits[value & 0x0F]);
}

// Reads two characters without a bounds check, so the caller must test the length first. "80"
// gives 8 * 16 + 0 = 128, then 128 / 255, about 0.502.
float HexChannel(std::string_view text, std::size_t at) {
    return static_cast<float>(HexToInt(text[at]) * 16 + HexToInt(text[at + 1])) / 255.0f;
}

// Not seeded by the caller: each run gets its own letters.
PseudoRandom& LetterRandom() {
    // Built on the first call and kept, so later letters continue one sequence instead of
    // restarting it.
    static PseudoRandom random;
    return random;
}

} // namespace

void Alpha(engine::SpriteRenderer* spriteRenderer, float alpha) {
    if (!spriteRenderer) {
        engine::Log::Error("Alpha: the sprite renderer is null");
        return;
    }
    spriteRenderer->color.a = alpha;
}

int HexToInt(char hexChar) {
    if (IsDigit(hexChar)) return hexChar - '0';
    if (hexChar >= 'A' && hexChar <= 'F') return hexChar - 'A' + 10;
    if (hexChar >= 'a' && hexChar <= 'f') return hexChar - 'a' + 10;
    // A bad digit counts as F instead of failing, so "G0" in a colour reads as 15 * 16 + 0 = 240.
    return 15;
}

std::string ToHex(engine::Rgba8 color) {
    std::string text;
    text.reserve(8);
    AppendHexByte(text, color.r);
    AppendHexByte(text, color.g);
    AppendHexByte(text, color.b);
    AppendHexByte(text, color.a);
    return text;
}

std::string ToHexNoAlpha(engine::Rgba8 color) {
    std::string text;
    text.reserve(6);
    AppendHexByte(text, color.r);
    AppendHexByte(text, color.g);
    AppendHexByte(text, color.b);
    return text;
}

engine::Color HexToColor(std::string_view hexChars) {
    const bool opaque = hexChars.size() == 7;
    // Length 8 is refused too, because the alpha pair needs indices 7 and 8. Characters after the
    // ninth are ignored.
    if (hexChars.size() < 7 || (!opaque && hexChars.size() < 9))
        throw std::out_of_range("HexToColor: '" + std::string(hexChars) + "' is too short: a colour is " +
                                "#RRGGBB or #RRGGBBAA");
    return {HexChannel(hexChars, 1), HexChannel(hexChars, 3), HexChannel(hexChars, 5),
            opaque ? 1.0f : HexChannel(hexChars, 7)};
}

std::string AddSpacesToSentence(std::string_view text) {
    std::string result;
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each capital in a run gets its own space: "ABTest" gives "A B Test".
        if (i > 0 && IsUpper(text[i]) && text[i - 1] != ' ') result.push_back(' ');
        result.push_back(text[i]);
    }
    return result;
}

std::string Between(std::string_view value, std::string_view a, std::string_view b) {
    const std::size_t first = value.find(a);
    const std::size_t last = value.rfind(b);
    if (first == std::string_view::npos || last == std::string_view::npos) return {};
    const std::size_t start = first + a.size();
    // With "(" and ")", "f(x)(y)" has start 2 and last 6, which gives "x)(y"; ")(" has start 2 and
    // last 0, which gives an empty string.
    return start < last ? std::string(value.substr(start, last - start)) : std::string();
}

std::string Before(std::string_view value, std::string_view a) {
    const std::size_t at = value.find(a);
    return at == std::string_view::npos ? std::string() : std::string(value.substr(0, at));
}

std::string After(std::string_view value, std::string_view a) {
    const std::size_t at = value.rfind(a);
    if (at == std::string_view::npos) return {};
    const std::size_t start = at + a.size();
    return start >= value.size() ? std::string() : std::string(value.substr(start));
}

std::string RemoveSpecialCharacters(std::string_view str) {
    std::string kept;
    kept.reserve(str.size());
    for (char c : str)
        if (IsLetter(c) || IsDigit(c) || c == '_') kept.push_back(c);
    return FirstCharToUpper(kept);
}

std::string FirstCharToUpper(std::string_view input) {
    if (input.empty()) return {};
    // An underscore is not a letter either, so "_id" becomes "__id".
    if (!IsLetter(input.front())) return "_" + std::string(input);
    std::string result(input);
    if (IsLower(result.front())) result.front() = static_cast<char>(result.front() - 'a' + 'A');
    return result;
}

bool IsNone(std::string_view input) {
    return input.empty() || input == "None" || input == "none" || input == "<default>" || input == "None/None";
}

char GetRandomLetter() { return static_cast<char>('A' + LetterRandom().Next(26)); }

std::string FixAssetsPath(std::string_view s) {
    std::string result;
    result.reserve(s.size());
    auto slashAt = [&s](std::size_t i) { return i < s.size() && (s[i] == '/' || s[i] == '\\'); };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (slashAt(i)) {
            result.push_back('/');
            // Skips the second slash of a pair, in either style. A third one starts a new pair, so
            // "a///b" gives "a//b".
            if (slashAt(i + 1)) ++i;
        } else {
            result.push_back(s[i]);
        }
    }
    return result;
}

} // namespace Game::Extensions
