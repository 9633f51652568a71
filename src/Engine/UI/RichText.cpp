/*
 * Turns markup into lines of styled runs in one left-to-right pass. ParseRichText() cuts the input
 * at angle brackets and feeds a Parser, sending plain stretches to Text() and tag bodies to Tag().
 * Tag() only changes the size and colour stacks, and Text() stamps each character with the tops of
 * both. The stacks are separate, so size and colour tags may close in either order. A tag that
 * Tag() refuses goes back through Text() and shows up literally.
 */
#include "Engine/UI/RichText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {
namespace {

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote character from counting as both opening and closing quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParsePositive(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so 12px is refused, as are negative, infinite and NaN
    // values; zero passes.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0f) return std::nullopt;
    return value;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
        // Two digits make a channel: #FF8000 gives 1, 128/255 and 0, and alpha keeps its preset 1
        // because only three pairs are read.
        for (std::size_t i = 0; i < digits.size() / 2; ++i) {
            auto high = HexDigit(digits[2 * i]);
            auto low = HexDigit(digits[2 * i + 1]);
            if (!high || !low) return std::nullopt;
            channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
        }
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }
    static constexpr std::pair<std::string_view, Color> named[] = {
        {"white", Color::white}, {"black", Color::black},   {"red", Color::red},     {"green", Color::green},
        {"blue", Color::blue},   {"yellow", Color::yellow}, {"cyan", Color::cyan},   {"magenta", Color::magenta},
        {"grey", Color::gray},   {"gray", Color::gray},     {"clear", Color::clear},
    };
    for (const auto& [name, color] : named)
        if (name == value) return color;
    return std::nullopt;
}

class Parser {
public:
    // The first stack entries are the defaults and one line exists from the start, so back() is
    // valid while parsing and empty markup yields one line without runs.
    Parser(float size, const Color& color) : _baseSize(size), _sizes{size}, _colors{color} { _lines.emplace_back(); }

    void Text(std::string_view text) {
        for (char c : text) {
            if (c == '\n') {
                _lines.emplace_back();
                continue;
            }
            auto& runs = _lines.back().runs;
            // A new run starts only when the style differs from the line's last run, so literal
            // pieces fed in separately join up. A newline leaves the stacks alone, so the style
            // carries over.
            if (runs.empty() || runs.back().size != _sizes.back() || !(runs.back().color == _colors.back()))
                runs.push_back({std::string(), _sizes.back(), _colors.back()});
            runs.back().text.push_back(c);
        }
    }

    // True when the tag body (between '<' and '>') was understood and applied.
    bool Tag(std::string_view body) {
        if (body == "/size") return Pop(_sizes);
        if (body == "/color") return Pop(_colors);
        if (body.starts_with("size=")) {
            std::string_view value = Unquoted(body.substr(5));
            const bool relative = !value.empty() && value.back() == '%';
            if (relative) value.remove_suffix(1);
            auto number = ParsePositive(value);
            if (!number) return false;
            // Percentages refer to the base size, not the enclosing tag: with a base of 20, 50%
            // inside a size of 40 gives 10.
            _sizes.push_back(relative ? _baseSize * *number / 100.0f : *number);
            return true;
        }
        if (body.starts_with("color=")) {
            auto color = ParseColor(body.substr(6));
            if (!color) return false;
            _colors.push_back(*color);
            return true;
        }
        return false;
    }

    std::vector<TextLine> Take() { return std::move(_lines); }

private:
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // The bottom entry is the default style and must stay; refusing here makes a stray closing
        // tag appear as text.
        if (stack.size() <= 1) return false;
        stack.pop_back();
        return true;
    }

    float _baseSize;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    std::vector<TextLine> _lines;
};

} // namespace

std::vector<TextLine> ParseRichText(std::string_view markup, float size, const Color& color) {
    Parser parser(size, color);
    std::size_t i = 0;
    while (i < markup.size()) {
        const std::size_t open = markup.find('<', i);
        if (open == std::string_view::npos) {
            parser.Text(markup.substr(i));
            break;
        }
        parser.Text(markup.substr(i, open - i));
        const std::size_t close = markup.find('>', open + 1);
        const std::size_t nextOpen = markup.find('<', open + 1);
        // An unclosed '<', or one whose '>' belongs to a later tag, is just a character.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            parser.Text("<");
            // Resuming right after this bracket lets a real tag further on still be recognised.
            i = open + 1;
            continue;
        }
        if (!parser.Tag(markup.substr(open + 1, close - open - 1))) parser.Text(markup.substr(open, close - open + 1));
        i = close + 1;
    }
    return parser.Take();
}

} // namespace engine
