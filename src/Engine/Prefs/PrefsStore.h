#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Math/Vector2.h"

namespace engine {

// Typed player preferences kept in one JSON file. Every value has the type it was last written
// with; a read with another type gives the caller's default. Writes are seen by the next read at
// once and reach the disk only on Save, which replaces the file atomically.
class PrefsStore {
public:
    // An empty path gives a store held in memory only: Load reads nothing and Save writes nothing.
    explicit PrefsStore(std::filesystem::path file);

    // Replaces the contents with the file's, or empties the store when there is no file.
    // A damaged file is moved aside (never overwritten) and the store starts empty.
    void Load();
    // Writes the file if anything changed since the last Load or Save. False when nothing could
    // be written; the previous file is then left as it was.
    bool Save();

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    Vector2 GetVector2(std::string_view key, Vector2 defaultValue = {}) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetVector2(std::string_view key, Vector2 value);

    bool HasKey(std::string_view key) const;
    // The entry written as text whatever its type (a string as it is, a bool as true or false,
    // numbers in their shortest form, a vector as "[x, y]"); nullopt when there is no entry.
    std::optional<std::string> StoredText(std::string_view key) const;
    // Where a damaged entry can be kept without overwriting an earlier copy: "<key>.damaged",
    // else the first free "<key>.damaged.2", "<key>.damaged.3", ...
    std::string FreeRecoveryKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // True while some change has not reached the file.
    bool Dirty() const { return _dirty; }
    const std::filesystem::path& path() const { return _file; }

private:
    using Value = std::variant<bool, std::int32_t, float, std::string, Vector2>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void MoveAside(const std::string& reason);
    void ReportSaveFailure(const std::string& reason);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _entries;
    bool _dirty = false;
    // Set when a damaged file could not be moved aside: saving would overwrite it.
    bool _saveBlocked = false;
    // The reason of the last failed save, until one succeeds.
    std::string _lastSaveFailure;
};

} // namespace engine
