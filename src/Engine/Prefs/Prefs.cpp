/*
 * Holds the preference store of the engine context and decides where its file lives. Open binds
 * the store to a folder; changes still pending are saved when another folder is opened or the
 * context's state is destroyed.
 */
#include "Engine/Prefs/Prefs.h"

#include <cstdlib>
#include <system_error>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

struct PrefsState : CurrentState<PrefsState> {
    static constexpr const char* AreaName = "Prefs";
    // A change made after the last save is not lost when the run ends without one.
    ~PrefsState() override {
        if (opened && store.Dirty()) store.Save();
    }
    PrefsStore store{std::filesystem::path()};
    bool opened = false;
    bool warnedUnopened = false;
};

PrefsState& State() { return PrefsState::Get(); }

// A variable that is set but empty counts as unset, so DefaultDataDir falls through to its next
// choice.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

void Prefs::Open(const std::filesystem::path& dataDir) {
    PrefsState& state = State();
    // Must come before the store is replaced below, or unsaved changes of the earlier folder would
    // be lost.
    if (state.opened && state.store.Dirty()) state.store.Save();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) Log::Error("Prefs: cannot create the data folder {}: {}", dataDir.string(), ec.message());
    state.store = PrefsStore(dataDir / "prefs.json");
    state.opened = true;
    state.store.Load();
}

PrefsStore& Prefs::Store() {
    PrefsState& state = State();
    if (!state.opened && !state.warnedUnopened) {
        // The flag limits the warning to one per state, however often the store is used unopened.
        state.warnedUnopened = true;
        Log::Warning("Prefs used before Open: values are kept in memory only and never saved");
    }
    return state.store;
}

std::unique_ptr<AreaState> Prefs::NewState() { return std::make_unique<PrefsState>(); }

std::filesystem::path Prefs::DefaultDataDir() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "rolling-ball";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local/share/rolling-ball";
    return std::filesystem::path("./data");
}

} // namespace engine
