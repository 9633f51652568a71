#include "Game/Context/GameSystems.h"

#include <memory>
#include <string_view>

#include "Game/Context/SystemRegistry.h"
#include "Game/Systems/FixedUpdate/Rigidbody2DPrevVelocitySystem.h"

namespace Game {
namespace {

template <class S>
void Add(SystemRegistry& registry, std::string_view name) {
    if (registry.Find(name)) return;
    registry.Register(name, [] { return std::make_unique<S>(); });
}

} // namespace

// One line per system, in schedule order: physics-step list, then frame list.
void RegisterGameSystems(SystemRegistry& registry) {
    // Physics-step list.
    Add<Rigidbody2DPrevVelocitySystem>(registry, "Rigidbody2DPrevVelocitySystem");

    // Frame list.
}

} // namespace Game
