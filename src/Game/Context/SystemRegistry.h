#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Ecs/ISystem.h"

namespace Game {

// Constructors of the game's systems by schedule name. Each system registers itself once at
// start-up:
//     SystemRegistry::Global().Register("PlayerJumpSystem", [] { return std::make_unique<PlayerJumpSystem>(); });
// and the context root builds, in schedule order, those that are registered.
class SystemRegistry {
public:
    using Factory = std::function<std::unique_ptr<ecs::ISystem>()>;

    static SystemRegistry& Global();

    // False, with a log line, for a name the schedule does not list, a removal step's name, an
    // empty factory, or a name already registered (the first registration stays).
    bool Register(std::string_view name, Factory factory);
    // Null when nothing is registered under the name.
    const Factory* Find(std::string_view name) const;
    void Clear() { _factories.clear(); }

private:
    std::unordered_map<std::string, Factory> _factories;
};

} // namespace Game
