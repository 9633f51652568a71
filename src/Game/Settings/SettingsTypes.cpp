/*
 * Registers the settings asset types under text names, once per process and after the core types.
 * A template handles one type at a time: it checks at compile time that the type can be bound to
 * JSON and declares engine::RootObject as its base.
 */
#include "Game/Settings/SettingsTypes.h"

#include <string>

#include "Arvix/Core/CoreTypes.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/RootObject.h"
#include "Game/Settings/DebugSettings.h"
#include "Game/Settings/GameSettings.h"
#include "Game/Settings/InputSettings.h"
#include "Game/Settings/NewPlayerPhysicsSettings.h"
#include "Game/Settings/PlayerPhysicsSettings.h"
#include "Game/Settings/RemoteSettings.h"

namespace Game {
namespace {

template <class T>
void RegisterSettings(const std::string& name) {
    // An undescribed asset would load with none of its fields read, without a word.
    static_assert(engine::JsonBindable<T>, "every field of a settings asset must be readable from JSON");
    // The name is passed as text, not derived from T, so renaming a class does not change what it
    // is registered under.
    Arvix::Core::RegisterAssetTypeOnce<T>(name, [](auto& type) { type.template Bases<engine::RootObject>(); });
}

} // namespace

void RegisterSettingsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call made from within them returns at once.
    done = true;
    Arvix::Core::RegisterCoreTypes();
    RegisterSettings<GameSettings>("GameSettings");
    RegisterSettings<InputSettings>("InputSettings");
    RegisterSettings<PlayerPhysicsSettings>("PlayerPhysicsSettings");
    RegisterSettings<DebugSettings>("DebugSettings");
    RegisterSettings<RemoteSettings>("RemoteSettings");
    RegisterSettings<NewPlayerPhysicsSettings>("NewPlayerPhysicsSettings");
}

} // namespace Game
