/*
 * Keeps typed preferences in a map of variants and carries them to and from one JSON file. Getters
 * look entries up through Find, and setters go through Put, which marks the store dirty for a real
 * change. Load empties the store, checks the document's format and checksum, then decodes the
 * entries one by one; a file that fails as a whole goes to MoveAside, while a bad entry is dropped
 * alone. Save encodes the map, adds the checksum and hands the text to WriteAtomically. _dirty
 * decides whether Save has work, and _saveBlocked stops it from replacing a damaged file that
 * could not be renamed.
 */
#include "Engine/Prefs/PrefsStore.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <boost/json/parser.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Prefs/PrefsChecksum.h"
#include "Engine/Prefs/PrefsNumbers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// CheckDocument refuses any other number and Load then moves the file aside, so raising this
// without accepting the old value there makes players start empty.
constexpr std::int64_t FormatVersion = 1;

// These names are written to the file as each entry's "type" and compared in DecodeEntry. Renaming
// one here makes entries already saved under the old name unreadable.
template <class T>
constexpr const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else return "vector2";
}

template <class Variant>
const char* TypeNameOf(const Variant& value) {
    return std::visit([](const auto& v) { return TypeName<std::decay_t<decltype(v)>>(); }, value);
}

// Compares bits because == would call a NaN different from itself, making each rewrite of it a
// change, and would call 0.0 and -0.0 the same, losing the new sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <class Variant>
bool SameValue(const Variant& a, const Variant& b) {
    // A change of type is a change of value: int 1 and float 1.0 differ. This test also guarantees
    // that std::get below finds the type it asks for.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, float>) return SameBits(x, y);
            else if constexpr (std::is_same_v<T, Vector2>) return SameBits(x.x, y.x) && SameBits(x.y, y.y);
            else return x == y;
        },
        a);
}

// JSON has no spelling for these, and Boost.JSON would write ones its own parser rejects.
json::value EncodeFloat(float f) {
    // The three strings here must match those in DecodeFloat. The sign and payload of a NaN are
    // not kept; it comes back as the plain quiet NaN.
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(f);
}

// Gives nullopt for anything that is not a float, including a double such as 1e39 that would
// overflow one.
std::optional<float> DecodeFloat(const json::value& v) {
    if (v.is_double()) {
        double d = v.get_double();
        if (!RoundsToFiniteFloat(d)) return std::nullopt;
        return static_cast<float>(d);
    }
    // A number written without fraction or exponent, such as 3, is parsed as an integer and is
    // still a valid float. No range check is needed, since 64-bit integers lie far inside the
    // range of float.
    if (v.is_int64()) return static_cast<float>(v.get_int64());
    if (v.is_uint64()) return static_cast<float>(v.get_uint64());
    if (const json::string* s = v.if_string()) {
        if (*s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (*s == "Infinity") return std::numeric_limits<float>::infinity();
        if (*s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

template <class Variant>
json::value EncodeEntry(const Variant& value) {
    // A float 0.5 becomes {"type": "float", "value": 0.5}. The type is stored because the JSON
    // value alone could not tell an int from a float, or the float "NaN" from a string.
    json::object entry;
    entry["type"] = TypeNameOf(value);
    entry["value"] = std::visit(
        [](const auto& v) -> json::value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>) return EncodeFloat(v);
            else if constexpr (std::is_same_v<T, Vector2>) return json::array{EncodeFloat(v.x), EncodeFloat(v.y)};
            else if constexpr (std::is_same_v<T, std::string>) return json::string(v);
            else return v;
        },
        value);
    return entry;
}

// Empty on success, else why the entry cannot be used.
template <class Variant>
std::string DecodeEntry(const json::value& entry, Variant& out) {
    // Each check returns before `out` is assigned, so a failed decode leaves it as the caller
    // passed it.
    const json::object* fields = entry.if_object();
    if (!fields) return "it is not an object";
    const json::value* type = fields->if_contains("type");
    if (!type || !type->is_string()) return "it has no \"type\" string";
    const json::value* value = fields->if_contains("value");
    if (!value) return "it has no \"value\"";
    const json::string& name = type->get_string();
    if (name == "bool") {
        if (!value->is_bool()) return "\"value\" is not a bool";
        out = value->get_bool();
    } else if (name == "int") {
        // The range is tested on the 64-bit value before the cast, so 2147483648 is refused
        // instead of wrapping to a negative number.
        if (value->is_int64() && value->get_int64() >= std::numeric_limits<std::int32_t>::min() &&
            value->get_int64() <= std::numeric_limits<std::int32_t>::max())
            out = static_cast<std::int32_t>(value->get_int64());
        else if (value->is_uint64() && value->get_uint64() <= std::uint64_t(std::numeric_limits<std::int32_t>::max()))
            out = static_cast<std::int32_t>(value->get_uint64());
        else return "\"value\" is not an int32";
    } else if (name == "float") {
        auto f = DecodeFloat(*value);
        if (!f) return "\"value\" is not a float";
        out = *f;
    } else if (name == "string") {
        if (!value->is_string()) return "\"value\" is not a string";
        out = std::string(value->get_string());
    } else if (name == "vector2") {
        const json::array* items = value->if_array();
        std::optional<float> x, y;
        if (items && items->size() == 2) {
            x = DecodeFloat((*items)[0]);
            y = DecodeFloat((*items)[1]);
        }
        // A value that is no array, or has a length other than two, leaves both x and y empty and
        // so ends here too.
        if (!x || !y) return "\"value\" is not an array of two floats";
        out = Vector2{*x, *y};
    } else {
        return fmt::format("unknown type \"{}\"", Excerpt(std::string_view(name)));
    }
    return {};
}

// Empty when the document is a prefs file of our version whose entries match their checksum.
std::string CheckDocument(const json::value& document) {
    const json::object* top = document.if_object();
    if (!top) return "the top level is not an object";
    const json::value* format = top->if_contains("format");
    if (!format) return "\"format\" is missing";
    if (!format->is_int64() && !format->is_uint64()) return "\"format\" is not an integer";
    // An integer too large for int64 is held as uint64, so the kind is tested before get_int64 is
    // called.
    if (!format->is_int64() || format->get_int64() != FormatVersion)
        return fmt::format("unsupported format version {}", Excerpt(json::serialize(*format)));
    const json::value* entries = top->if_contains("entries");
    if (!entries || !entries->is_object()) return "\"entries\" is missing or not an object";
    const json::value* checksum = top->if_contains("checksum");
    if (!checksum || !checksum->is_string()) return "\"checksum\" is missing or not a string";
    // Computed from the parsed entries and not from the file's bytes, so spacing and key order in
    // the file do not affect the result.
    std::string expected = PrefsChecksum(entries->get_object());
    if (checksum->get_string() != expected)
        return fmt::format("checksum mismatch (file says {}, entries give {})",
                           Excerpt(json::serialize(checksum->get_string())), expected);
    return {};
}

// Reads errno, so call it straight after the step that failed, before another call can change it.
std::string ErrnoText(const char* step) { return fmt::format("{}: {}", step, std::strerror(errno)); }

// Empty on success. The old file is replaced only once the new one is fully on disk.
std::string WriteAtomically(const fs::path& file, const std::string& text) {
    // The temporary sits in the same folder as the file, since rename can replace a file
    // atomically only within one file system. For "prefs.json" it is "prefs.json.tmp".
    fs::path temp = file;
    temp += ".tmp";
    // Exclusive create, so a stale temporary (or a link planted in its place) is never written through.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return ErrnoText("removing the old temporary file");
    std::FILE* out = std::fopen(temp.c_str(), "wbx");
    if (!out) return ErrnoText("creating the temporary file");
    std::string error;
    // The order matters: fwrite may only fill the stream's buffer, fflush passes that to the
    // system, and fsync waits for the disk. The first failure skips the remaining steps.
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) error = ErrnoText("writing");
    else if (std::fflush(out) != 0) error = ErrnoText("writing");
    else if (::fsync(::fileno(out)) != 0) error = ErrnoText("flushing to disk");
    // fclose comes first in the condition so the stream is closed even after an earlier error,
    // whose reason is then kept.
    if (std::fclose(out) != 0 && error.empty()) error = ErrnoText("closing");
    // Reached with an empty error only when the data was written, synced and closed; until this
    // rename the old file is untouched.
    if (error.empty() && std::rename(temp.c_str(), file.c_str()) != 0) error = ErrnoText("replacing the file");
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    // Makes the rename itself durable; a failure here leaves a complete file either way.
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // A bare file name has no parent path, so "." is opened instead. The result is not reported,
    // because the new file is already in place.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// Local time to the second, 15 characters plus the terminator. Two calls within one second give
// the same text, which is why MoveAside can add a number.
std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Looks at the link itself and does not follow it, so a dangling symbolic link also counts as
// taken.
bool PathTaken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

} // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : _file(std::move(file)) {}

// The pointer refers into _entries and holds until that entry is changed or erased; the getters
// copy from it at once. A type mismatch looks like a missing key to the caller, and the entry
// stays as it is.
template <class T>
const T* PrefsStore::Find(std::string_view key) const {
    // The map's std::less<> comparator allows a lookup by string_view without building a
    // std::string.
    auto it = _entries.find(key);
    if (it == _entries.end()) return nullptr;
    if (const T* value = std::get_if<T>(&it->second)) return value;
    Log::Debug("Prefs: \"{}\" holds a {}, read as a {}; using the default", key, TypeNameOf(it->second), TypeName<T>());
    return nullptr;
}

void PrefsStore::Put(std::string_view key, Value value) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(std::string(key), std::move(value));
    } else {
        // Rewriting the same value must not force a save: some keys are written every frame.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    // Reached for a new key or a changed value, including a change of type.
    _dirty = true;
}

bool PrefsStore::GetBool(std::string_view key, bool defaultValue) const {
    const bool* v = Find<bool>(key);
    return v ? *v : defaultValue;
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const std::int32_t* v = Find<std::int32_t>(key);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

Vector2 PrefsStore::GetVector2(std::string_view key, Vector2 defaultValue) const {
    const Vector2* v = Find<Vector2>(key);
    return v ? *v : defaultValue;
}

void PrefsStore::SetBool(std::string_view key, bool value) { Put(key, value); }
void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
// Value has no string_view alternative, so the text is copied into a string the store owns.
void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
void PrefsStore::SetVector2(std::string_view key, Vector2 value) { Put(key, value); }

// Ignores the type: this can be true while a getter of another type still returns its default.
bool PrefsStore::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

std::optional<std::string> PrefsStore::StoredText(std::string_view key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, Vector2>) return fmt::format("[{}, {}]", v.x, v.y);
            else return fmt::format("{}", v);
        },
        it->second);
}

std::string PrefsStore::FreeRecoveryKey(std::string_view key) const {
    const std::string first = std::string(key) + ".damaged";
    if (!HasKey(first)) return first;
    // Ends because the store holds finitely many keys. With "hp.damaged" and "hp.damaged.2"
    // present the result is "hp.damaged.3". Nothing is reserved, so the same key comes back until
    // an entry is stored under it.
    for (int n = 2;; ++n)
        if (std::string next = fmt::format("{}.{}", first, n); !HasKey(next)) return next;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = _entries.find(key);
    // Deleting an absent key leaves the store clean, so it causes no write.
    if (it == _entries.end()) return;
    _entries.erase(it);
    _dirty = true;
}

void PrefsStore::DeleteAll() {
    if (_entries.empty()) return;
    _entries.clear();
    _dirty = true;
}

void PrefsStore::Load() {
    // Returns before the clearing below, so a memory-only store keeps its entries.
    if (_file.empty()) return;
    // Unsaved changes are discarded here. Clearing before the file is examined means that each
    // early return below leaves an empty store.
    _entries.clear();
    _dirty = false;
    _saveBlocked = false;

    std::error_code ec;
    fs::file_status status = fs::status(_file, ec);
    // Tested before ec, because a missing file can set ec as well and would otherwise be treated
    // as damaged.
    if (status.type() == fs::file_type::not_found) return;
    if (ec) return MoveAside(fmt::format("it cannot be read: {}", ec.message()));
    if (status.type() != fs::file_type::regular) return MoveAside("it is not a regular file");

    std::string text;
    {
        std::FILE* in = std::fopen(_file.c_str(), "rb");
        if (!in) return MoveAside(fmt::format("it cannot be read: {}", std::strerror(errno)));
        char buffer[16384];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
        // fread returns 0 both at the end of the file and on an error, so ferror tells them apart.
        // errno is saved because fclose may overwrite it.
        bool failed = std::ferror(in) != 0;
        int readErrno = errno;
        std::fclose(in);
        if (failed) return MoveAside(fmt::format("it cannot be read: {}", std::strerror(readErrno)));
    }

    // Strings are kept byte for byte, so what a caller stored is read back even if it is not UTF-8.
    json::parse_options options;
    options.allow_invalid_utf8 = true;
    json::parser parser({}, options);
    json::error_code jsonError;
    // Expects one complete JSON value, so an empty or truncated file fails here; the newline that
    // Save appends is accepted as white space.
    std::size_t used = parser.write(text.data(), text.size(), jsonError);
    if (jsonError) return MoveAside(fmt::format("bad JSON at byte {}: {}", used, jsonError.message()));
    json::value document = parser.release();

    if (std::string problem = CheckDocument(document); !problem.empty()) return MoveAside(problem);

    // at and get_object cannot fail here, as CheckDocument has confirmed that "entries" is an
    // object.
    for (const auto& pair : document.get_object().at("entries").get_object()) {
        Value value;
        if (std::string problem = DecodeEntry(pair.value(), value); !problem.empty()) {
            Log::Warning("Prefs file {}: dropped the entry \"{}\": {}", _file.string(),
                         Excerpt(std::string_view(pair.key())), problem);
            // The next save writes the cleaned store.
            _dirty = true;
            continue;
        }
        _entries.insert_or_assign(std::string(pair.key()), std::move(value));
    }
}

void PrefsStore::MoveAside(const std::string& reason) {
    fs::path base = _file;
    base += ".damaged-" + TimeStamp();
    fs::path target = base;
    // rename would replace an existing file, so a free name is searched for first. The target is
    // rebuilt from base each round, giving "-1", then "-2", and not "-1-2".
    for (int n = 1; PathTaken(target); ++n) {
        target = base;
        target += fmt::format("-{}", n);
    }
    std::error_code ec;
    fs::rename(_file, target, ec);
    if (ec) {
        // Stays set until the next Load, so later saves cannot destroy the only copy of the
        // damaged file.
        _saveBlocked = true;
        Log::Warning(
            "Prefs file {} is damaged ({}); it could not be moved aside ({}), so it is kept and "
            "nothing will be saved over it",
            _file.string(), reason, ec.message());
        return;
    }
    Log::Warning("Prefs file {} is damaged ({}); moved it to {} and started empty", _file.string(), reason,
                 target.string());
}

bool PrefsStore::Save() {
    if (_file.empty()) return false;
    // Nothing to write counts as success, even while saving is blocked.
    if (!_dirty) return true;
    if (_saveBlocked) {
        ReportSaveFailure("a damaged file there could not be moved aside");
        return false;
    }
    json::object entries;
    for (const auto& [key, value] : _entries) entries[key] = EncodeEntry(value);
    json::object document;
    // Must come before entries is moved into the document, which leaves the local object without
    // its contents.
    std::string checksum = PrefsChecksum(entries);
    document["format"] = FormatVersion;
    document["entries"] = std::move(entries);
    document["checksum"] = checksum;
    std::string text = json::serialize(document);
    text += '\n';
    // On failure _dirty stays true, so the next Save tries again.
    if (std::string error = WriteAtomically(_file, text); !error.empty()) {
        ReportSaveFailure(error);
        return false;
    }
    _dirty = false;
    // Forgets the last reason, so the same failure is logged again if it returns after this
    // success.
    _lastSaveFailure.clear();
    return true;
}

void PrefsStore::ReportSaveFailure(const std::string& reason) {
    // Saves are retried every time something asks; the same failure again adds nothing to the log.
    if (reason == _lastSaveFailure) return;
    _lastSaveFailure = reason;
    Log::Error("Prefs file {} not saved: {} (the same failure is not reported again until a save succeeds)",
               _file.string(), reason);
}

} // namespace engine
