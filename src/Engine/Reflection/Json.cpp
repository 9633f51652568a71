/*
 * Parses JSON text into values, reads numbers, vectors, colours and animation curves out of them,
 * and writes numbers and curves back. Text enters through ParseJsonFile or ParseJson, which give a
 * value or one error string; the Read functions then take values apart and record problems in a
 * ReadContext. That context is the shared state: scopes push the path a message carries, and a
 * caller notes errors.size() before a nested read to decide afterwards whether to commit. The
 * number readers return an empty optional only after recording a failure, so callers need not
 * report it again.
 */
#include "Engine/Reflection/Json.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>

namespace engine {
namespace detail {
namespace {

// 2^63 and 2^64 as doubles: a double is convertible to the 64-bit integer types only below these.
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;

std::string NumberText(const boost::json::value& json) { return boost::json::serialize(json); }

// An integral double as a signed integer, when it is one and fits.
std::optional<std::int64_t> IntegralDouble(double value) {
    // The finite test comes first because trunc leaves an infinity unchanged, so an infinity would
    // otherwise pass as integral.
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // The bounds are asymmetric on purpose: -2^63 is a valid int64 and 2^63 is one too many.
    // Casting a double outside them is undefined behaviour, so this test must stay ahead of the
    // cast.
    if (value < -kTwoPow63 || value >= kTwoPow63) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// Whole numbers are written as integers ("2", not "2E0"), while exactly representable; -0 stays
// a double to keep its sign.
std::optional<std::int64_t> WholeNumber(double value) {
    constexpr double kTwoPow53 = 9007199254740992.0;
    // NaN fails the first comparison, being unequal to itself, and infinities fail the second, so
    // neither reaches the cast.
    if (std::trunc(value) != value || std::fabs(value) >= kTwoPow53) return std::nullopt;
    if (value == 0.0 && std::signbit(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

} // namespace

// The article is part of each name because the result is dropped straight into "expected ..., got
// ..." messages. The three numeric kinds share one name, as content does not distinguish them.
std::string_view JsonKindName(const boost::json::value& json) {
    switch (json.kind()) {
        case boost::json::kind::null:
            return "null";
        case boost::json::kind::bool_:
            return "a bool";
        case boost::json::kind::int64:
        case boost::json::kind::uint64:
        case boost::json::kind::double_:
            return "a number";
        case boost::json::kind::string:
            return "a string";
        case boost::json::kind::array:
            return "an array";
        case boost::json::kind::object:
            return "an object";
    }
    return "?";
}

void ExpectedKind(ReadContext& context, std::string_view expected, const boost::json::value& json) {
    context.Fail(fmt::format("expected {}, got {}", expected, JsonKindName(json)));
}

// True when an error recorded since `before` sits exactly at the current path, meaning the value
// as a whole was refused. Errors at members below it do not count, so an object with one bad
// member can still be used. `before` must be errors.size() taken at this same path, ahead of the
// nested read.
bool FailedHere(const ReadContext& context, std::size_t before) {
    if (context.errors.size() == before) return false;
    const std::string here = context.PathText();
    for (std::size_t i = before; i < context.errors.size(); ++i)
        if (context.errors[i].path == here) return true;
    return false;
}

// Accepts any numeric kind whose value is whole: 3 and 3.0 both give 3, while 2.5 is reported as
// not an integer. A whole number outside [low, high] gets the range message instead, so 300
// against [0, 255] is out of range.
std::optional<std::int64_t> ReadSigned(const boost::json::value& json, std::int64_t low, std::int64_t high,
                                       ReadContext& context) {
    std::optional<std::int64_t> value;
    bool outOfRange = false;
    switch (json.kind()) {
        case boost::json::kind::int64:
            value = json.get_int64();
            break;
        case boost::json::kind::uint64:
            // Compared as unsigned before the cast, so a value above the int64 maximum cannot wrap
            // to a negative one and slip through the range test. This relies on `high` not being
            // negative.
            if (json.get_uint64() <= static_cast<std::uint64_t>(high))
                value = static_cast<std::int64_t>(json.get_uint64());
            else outOfRange = true;
            break;
        case boost::json::kind::double_: {
            const double number = json.get_double();
            if (std::isfinite(number) && std::trunc(number) != number) {
                context.Fail(fmt::format("expected an integer, got {}", NumberText(json)));
                return std::nullopt;
            }
            value = IntegralDouble(number);
            outOfRange = !value;
            break;
        }
        default:
            ExpectedKind(context, "an integer", json);
            return std::nullopt;
    }
    // outOfRange is tested first because `value` is empty whenever it is set; the dereferences
    // depend on that order.
    if (outOfRange || *value < low || *value > high) {
        context.Fail(fmt::format("{} is out of range [{}, {}]", NumberText(json), low, high));
        return std::nullopt;
    }
    return value;
}

// Here an empty `value` after the switch stands for a negative or too large number, so -1 and 2^64
// both end in the range message below.
std::optional<std::uint64_t> ReadUnsigned(const boost::json::value& json, std::uint64_t high, ReadContext& context) {
    std::optional<std::uint64_t> value;
    switch (json.kind()) {
        case boost::json::kind::int64:
            if (json.get_int64() >= 0) value = static_cast<std::uint64_t>(json.get_int64());
            break;
        case boost::json::kind::uint64:
            value = json.get_uint64();
            break;
        case boost::json::kind::double_: {
            const double number = json.get_double();
            if (std::isfinite(number) && std::trunc(number) != number) {
                context.Fail(fmt::format("expected an integer, got {}", NumberText(json)));
                return std::nullopt;
            }
            // The bounds keep the cast defined: 2^64 itself does not fit, so the upper test is
            // strict.
            if (std::isfinite(number) && number >= 0.0 && number < kTwoPow64)
                value = static_cast<std::uint64_t>(number);
            break;
        }
        default:
            ExpectedKind(context, "an integer", json);
            return std::nullopt;
    }
    if (!value || *value > high) {
        context.Fail(fmt::format("{} is out of range [0, {}]", NumberText(json), high));
        return std::nullopt;
    }
    return value;
}

// The three strings are the ones WriteDouble produces, so non-finite values survive a round trip.
// They return before the range check, which therefore refuses only finite text too large for a
// float, such as 1e39.
std::optional<double> ReadFloating(const boost::json::value& json, bool singlePrecision, ReadContext& context) {
    if (const auto* text = json.if_string()) {
        if (*text == "inf") return std::numeric_limits<double>::infinity();
        if (*text == "-inf") return -std::numeric_limits<double>::infinity();
        if (*text == "nan") return std::numeric_limits<double>::quiet_NaN();
        context.Fail(fmt::format("expected a number, got the string \"{}\"", std::string_view(*text)));
        return std::nullopt;
    }
    if (!json.is_number()) {
        ExpectedKind(context, "a number", json);
        return std::nullopt;
    }
    const double value = json.to_number<double>();
    // Out of range only when the number would round to infinity: FLT_MAX's shortest text is a
    // little above FLT_MAX yet reads back as it.
    if (singlePrecision && !std::isfinite(static_cast<float>(value))) {
        context.Fail(fmt::format("{} is out of range", NumberText(json)));
        return std::nullopt;
    }
    return value;
}

// JSON has no literal for NaN or the infinities, so they become strings. They are handled before
// WholeNumber; what remains is written as an integer when whole, so 3.0 gives 3.
boost::json::value WriteDouble(double value) {
    if (std::isnan(value)) return boost::json::value("nan");
    if (std::isinf(value)) return boost::json::value(value > 0 ? "inf" : "-inf");
    if (auto whole = WholeNumber(value)) return boost::json::value(*whole);
    return boost::json::value(value);
}

boost::json::value WriteFloat(float value) {
    if (!std::isfinite(value)) return WriteDouble(value);
    if (auto whole = WholeNumber(value)) return boost::json::value(*whole);
    // Goes through the shortest decimal text that identifies the float, so 0.1f is written as 0.1
    // rather than its exact widening 0.10000000149011612.
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    const auto parsed = std::from_chars(text, printed.ptr, shortest);
    // Decimal -> double -> float can round twice; keep the exact widening when that would drift.
    if (printed.ec != std::errc() || parsed.ec != std::errc() || static_cast<float>(shortest) != value)
        return boost::json::value(static_cast<double>(value));
    return boost::json::value(shortest);
}

// Takes "#RRGGBB" or "#RRGGBBAA" with hex digits in either case; without the last pair alpha stays
// 1. "#FF0000" gives (1, 0, 0, 1).
std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned byte = 0;
        const char* first = text.data() + 1 + i * 2;
        const auto result = std::from_chars(first, first + 2, byte, 16);
        // from_chars stops quietly at the first non-digit, so "1G" would parse as 1; requiring
        // both characters to be consumed refuses it.
        if (result.ec != std::errc() || result.ptr != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace detail

void JsonTraits<Vector2>::Read(const boost::json::value& json, Vector2& target, ReadContext& context) {
    const auto* array = json.if_array();
    if (!array) return NamedObjectTraits::Read(json, target, context);
    if (array->size() != 2) {
        context.Fail(fmt::format("expected [x, y], got {} elements", array->size()));
        return;
    }
    // The array is one value: it applies whole or not at all.
    Vector2 result = target;
    // Any new error blocks the commit, including one at an element's path, which is stricter than
    // FailedHere.
    const std::size_t before = context.errors.size();
    for (std::size_t i = 0; i < 2; ++i) {
        JsonIndexScope scope(context, i);
        engine::Read((*array)[i], result[static_cast<int>(i)], context);
    }
    if (context.errors.size() == before) target = result;
}

void JsonTraits<Color>::Read(const boost::json::value& json, Color& target, ReadContext& context) {
    const auto* text = json.if_string();
    if (!text) {
        if (const auto* object = json.if_object(); object && object->empty()) {
            context.Fail(
                "an empty colour {} gives no channel; give r, g, b (and a) or \"#RRGGBB\"; the colour is kept");
            return;
        }
        // Starts from the current colour, so channels the object does not give keep their values.
        // Work is done on a copy so that a refused colour leaves the target untouched.
        Color read = target;
        const std::size_t before = context.errors.size();
        NamedObjectTraits::Read(json, read, context);
        if (detail::FailedHere(context, before)) return;
        const float channels[] = {read.r, read.g, read.b, read.a};
        for (std::size_t i = 0; i < std::size(channels); ++i) {
            // Written as a negated in-range test so that NaN, which fails every comparison, is
            // refused too.
            if (!(channels[i] >= 0.0f && channels[i] <= 1.0f)) {
                JsonFieldScope scope(context, std::string_view("rgba" + i, 1));
                context.Fail(fmt::format("channel {} is outside 0 to 1; the colour is kept", channels[i]));
                return;
            }
        }
        target = read;
        return;
    }
    if (auto color = detail::ParseHexColor(std::string_view(*text))) target = *color;
    else
        context.Fail(
            fmt::format("\"{}\" is not a colour of the form #RRGGBB or #RRGGBBAA", Excerpt(std::string_view(*text))));
}

namespace {

// The parser keeps the last of two equal keys without a word; a duplicate in content is nearly
// always a mistake, so each is reported with its JSON path. `text` is already known to be valid.
// Every file of a load passes through here, so the scan allocates nothing per key: keys are
// views of the text, decoded only when they hold an escape, and a path is built only to report.
class DuplicateKeyScan {
public:
    DuplicateKeyScan(std::string_view text, std::string_view source) : _text(text), _source(source) {}

    void Run() {
        // True after '{' and after a comma in an object, until the key is read. It tells a key
        // from a string value without looking at the colon.
        bool expectKey = false;
        const char* const begin = _text.data();
        const char* const end = begin + _text.size();
        for (const char* p = begin; p < end; ++p) {
            switch (*p) {
                case '"': {
                    const char* close = StringEnd(p + 1, end);
                    if (close == end) return;
                    const std::string_view token(p + 1, static_cast<std::size_t>(close - p - 1));
                    // Jumping to the closing quote keeps braces, brackets and commas inside
                    // strings from touching the stack.
                    p = close;
                    // The object test is needed besides the flag: an empty object leaves expectKey
                    // set, so in [{}, "a"] the flag is still true when the array element "a" is
                    // reached.
                    if (!expectKey || _stack.empty() || !_stack.back().object) break;
                    expectKey = false;
                    Key(token);
                    break;
                }
                case '{':
                case '[':
                    _stack.push_back({*p == '{', _keys.size(), 0, {}});
                    expectKey = *p == '{';
                    break;
                case '}':
                case ']':
                    if (_stack.empty()) break;
                    // Drops the closed object's keys, so the parent's keys are again the tail of
                    // _keys.
                    _keys.resize(_stack.back().keysBegin);
                    _stack.pop_back();
                    break;
                case ',':
                    if (_stack.empty()) break;
                    if (_stack.back().object) expectKey = true;
                    else ++_stack.back().index;
                    break;
                default:
                    break;
            }
        }
    }

private:
    struct Level {
        bool object;
        std::size_t keysBegin; // this object's keys are _keys[keysBegin..]
        std::size_t index;     // the current element, in an array
        std::string_view key;  // the current member, in an object
    };

    // The closing quote of the string whose text starts at `p` (a quote after an odd run of
    // backslashes is escaped); `end` when the text stops first.
    static const char* StringEnd(const char* p, const char* end) {
        for (;;) {
            const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
            if (!quote) return end;
            const char* slash = quote;
            while (slash > p && slash[-1] == '\\') --slash;
            // An even run of backslashes is made of escaped backslashes and leaves the quote
            // unescaped: \" continues the string, while \\" ends it.
            if ((quote - slash) % 2 == 0) return quote;
            p = quote + 1;
        }
    }

    // The key as the parser sees it: escapes decoded, into storage that outlives the scan.
    std::string_view Decoded(std::string_view token) {
        if (token.find('\\') == std::string_view::npos) return token;
        boost::system::error_code code;
        const boost::json::value decoded = boost::json::parse(fmt::format("\"{}\"", token), code);
        _decoded.push_back(code ? std::string(token) : std::string(decoded.get_string()));
        return _decoded.back();
    }

    // Records the key on its level before the lookup, since nested containers need it for their
    // paths. Only the first occurrence is stored, so a third copy is reported as well.
    void Key(std::string_view token) {
        const std::string_view key = Decoded(token);
        Level& level = _stack.back();
        level.key = key;
        // The search starts at keysBegin, so the same key in an enclosing object is no duplicate.
        const auto first = _keys.begin() + static_cast<std::ptrdiff_t>(level.keysBegin);
        if (std::find(first, _keys.end(), key) == _keys.end()) _keys.push_back(key);
        else Log::Warning("{}: {}: duplicate key \"{}\"; the last one is used", _source, PathTo(key), Excerpt(key));
    }

    // "objects[1].c.x": each open container reached from its parent, then the key.
    std::string PathTo(std::string_view key) const {
        std::string path;
        // The innermost level is left out because its key is the one passed in. For
        // {"a":[{"x":1,"x":2}]} the loop yields ".a" and "[0]", the key adds ".x", and the result
        // is "a[0].x".
        for (std::size_t i = 0; i + 1 < _stack.size(); ++i) {
            if (_stack[i].object) path += fmt::format(".{}", _stack[i].key);
            else path += fmt::format("[{}]", _stack[i].index);
        }
        path += fmt::format(".{}", Excerpt(key));
        return path.front() == '.' ? path.substr(1) : path;
    }

    std::string_view _text;
    std::string_view _source;
    std::vector<Level> _stack;
    std::vector<std::string_view> _keys; // the keys of every open object, innermost last
    // A deque because push_back leaves existing elements in place; _keys and the levels hold views
    // into these strings.
    std::deque<std::string> _decoded;
};

} // namespace

// On success returns the value, allocated from `storage`, and leaves `error` alone; duplicate keys
// only cause warnings. On failure `error` holds "source:line:column: reason".
std::optional<boost::json::value> ParseJson(std::string_view text, std::string_view source, std::string& error,
                                            boost::json::storage_ptr storage) {
    boost::json::stream_parser parser;
    parser.reset(std::move(storage));
    boost::system::error_code code;
    std::size_t consumed = parser.write(text.data(), text.size(), code);
    // finish reports text that ends too early, which write alone accepts as a partial document.
    if (!code) parser.finish(code);
    if (!code) {
        // Runs only after a successful parse, since the scan does no syntax checking of its own.
        DuplicateKeyScan(text, source).Run();
        return parser.release();
    }
    // Both counts start at 1 and columns count bytes, so a multi-byte character advances the
    // column more than once. A consumed prefix of a brace, a newline and two spaces gives 2:3.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < consumed && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    error = fmt::format("{}:{}:{}: {}", source, line, column, code.message());
    return std::nullopt;
}

std::optional<boost::json::value> ParseJsonFile(const std::filesystem::path& path, std::string& error,
                                                boost::json::storage_ptr storage) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("{}: cannot open the file", path.string());
        return std::nullopt;
    }
    std::ostringstream contents;
    // An empty file sets the fail state on `contents`, not on `file`, so it passes the check below
    // and is reported by ParseJson as incomplete.
    contents << file.rdbuf();
    if (file.bad()) {
        error = fmt::format("{}: cannot read the file", path.string());
        return std::nullopt;
    }
    return ParseJson(contents.view(), path.string(), error, std::move(storage));
}

// Without a "keys" member the target stays as it was; with an array it is replaced as a whole,
// even by an empty one. An entry refused at its own path is left out and the others are kept.
void JsonTraits<AnimationCurve>::Read(const boost::json::value& json, AnimationCurve& target, ReadContext& context) {
    const auto* object = json.if_object();
    if (!object) return detail::ExpectedKind(context, "an object", json);
    for (const auto& entry : *object)
        if (entry.key() != "keys") context.Unknown(entry.key());
    const auto* keysJson = object->if_contains("keys");
    if (!keysJson) return;
    JsonFieldScope keysScope(context, "keys");
    const auto* array = keysJson->if_array();
    if (!array) return detail::ExpectedKind(context, "an array", *keysJson);
    std::vector<Keyframe> keys;
    keys.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        JsonIndexScope scope(context, i);
        const auto& keyJson = (*array)[i];
        Keyframe key;
        const std::size_t before = context.errors.size();
        engine::Read(keyJson, key, context);
        if (detail::FailedHere(context, before)) continue;
        if (!std::isfinite(key.time)) {
            JsonFieldScope timeScope(context, "time");
            context.Fail("a key needs a finite time; key left out");
            continue;
        }
        // as_object needs an object here, so this must stay after the FailedHere check that drops
        // refused entries. The warning does not drop the key.
        if (const auto* mode = keyJson.as_object().if_contains("weightedMode")) {
            if (!(mode->is_number() && mode->to_number<double>() == 0.0) && !(mode->is_string() && *mode == "None"))
                Log::Warning("{}: {}: weighted tangents are not supported; read as unweighted", context.source,
                             context.PathText());
        }
        keys.push_back(key);
    }
    target = AnimationCurve(std::move(keys));
}

boost::json::value JsonTraits<AnimationCurve>::Write(const AnimationCurve& value) {
    boost::json::object object;
    object.emplace("keys", detail::WriteSequence(value.keys()));
    return object;
}

} // namespace engine
