#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/AreaState.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Prefs/PrefsStore.h"

namespace engine {

// The preference store of the engine context. Until Open is called it is held in memory and
// never saved; a change still pending when the context ends is saved then.
class Prefs {
public:
    // Saves any pending change of the store opened before, then loads dataDir/prefs.json,
    // creating the folder if needed.
    static void Open(const std::filesystem::path& dataDir);
    // The same object for the context's life; Open changes what it holds, not where it lives.
    static PrefsStore& Store();
    // $XDG_DATA_HOME/rolling-ball, else $HOME/.local/share/rolling-ball, else ./data.
    static std::filesystem::path DefaultDataDir();

    static bool GetBool(std::string_view key, bool defaultValue = false) { return Store().GetBool(key, defaultValue); }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static Vector2 GetVector2(std::string_view key, Vector2 defaultValue = {}) {
        return Store().GetVector2(key, defaultValue);
    }

    static void SetBool(std::string_view key, bool value) { Store().SetBool(key, value); }
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void SetVector2(std::string_view key, Vector2 value) { Store().SetVector2(key, value); }

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static std::optional<std::string> StoredText(std::string_view key) { return Store().StoredText(key); }
    static std::string FreeRecoveryKey(std::string_view key) { return Store().FreeRecoveryKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }

    // Not opened, empty: a new context never sees an earlier one's folder or values.
    static std::unique_ptr<AreaState> NewState();
};

} // namespace engine
